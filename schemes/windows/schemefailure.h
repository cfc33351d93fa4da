// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Does something to the schemes; should it fail, a message over the window
// says why. True when it was done.
bool doneOrTold(QWidget *window, const std::function<void()> &action);
