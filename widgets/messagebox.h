// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Tells the user about a failure without stopping the program: the box is
// modal to its window but does not block, so timers and music go on.
void showFailureMessage(QWidget *parent, const QString &text);
// The same with nothing but the text and an OK button: no icon.
void showPlainMessage(QWidget *parent, const QString &text);
// Asks a question the user answers "Ano" or "Ne" ("Ne" is the default and
// Esc); the action runs on "Ano". It does not block either.
void askQuestion(QWidget *parent, const QString &text, const std::function<void()> &onYes);
