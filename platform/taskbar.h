// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Asks the window manager to leave a window out of the taskbar, as long as
// it is not yet shown. Only X11 has a way to ask; elsewhere nothing happens.
void keepOutOfTaskbar(QWindow &window);
