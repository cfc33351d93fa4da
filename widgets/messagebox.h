// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Tells the user about a failure without stopping the program: the box is
// modal to its window but does not block, so timers and music go on.
void showFailureMessage(QWidget *parent, const QString &text);
// The same with nothing but the text and an OK button: no icon.
void showPlainMessage(QWidget *parent, const QString &text);
