// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A message with nothing but its text and an OK button: no icon. Modal to
// its window but not blocking, so timers and music go on.
void showPlainMessage(QWidget *parent, const QString &text);
