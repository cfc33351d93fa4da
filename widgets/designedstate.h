// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps a shown window of fixed size in its designed state on Wayland.
// Where the compositor draws no window frames, Qt draws its own title bar,
// with minimise and maximise boxes whatever the window's flags; a window of
// fixed size cannot take the size the compositor gives a maximised window,
// and the compositor ends the program's connection for it. Such a request,
// or a full-screen or minimised state, makes the window open again as it
// was instead, before it draws at the wrong size; a window that can be
// resized, which KWin maximises by asking the program, at its designed size.
void keepDesignedState(QWidget &window);
