// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtMessageHandler>

// Keeps off stderr what Qt says of its own doing that tells the user
// nothing: Qt 6.8's Wayland plugin warns "Got leave event for surface 0x0"
// whenever a window with the keyboard closes, as the compositor's leave
// names the surface Qt has just destroyed. Everything else goes on to the
// handler there was before.
void keepQtNoiseOffStderr();

// Whether a message is such noise.
bool isQtNoise(QtMsgType type, const QMessageLogContext &context, const QString &message);
