// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Windows brought forward on Wayland as the user's own click or key asks.
// Qt asks for an activation token with the serial of the last input event
// it saw, a button's release when a click opens a window; mutter honours
// only the serial of a press (or of the keyboard's entry), and refuses the
// rest. The game watches the seat on a queue of its own for the serial of
// the last press and asks for its tokens with that.

// Starts watching the seat, where the program runs on Wayland, and stops
// Qt 6.4 asking to activate the focus window whenever its focus moves
// from one control to another (a request for a window already in front).
void watchInputForActivation();

// Asks the compositor to activate the window with a token made for the
// last press in the window that has the focus. False where the program
// does not run on Wayland or the compositor has no activation protocol.
bool activateOnWayland(QWindow &window);

// Whether the compositor offers the global of that interface, by the list
// of globals the seat watch's queue receives; false where the program does
// not run on Wayland or watches no seat yet.
bool waylandCompositorOffers(const char *interface);
