// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/startrequest.h"

#include <QList>
#include <QString>

#include <optional>

class QWindow;

// This start's request: the files, with what its launcher passed to let a
// window come forward (the Wayland activation token, the X11 startup id).
// Asked once Qt runs: Qt's X11 plugin takes DESKTOP_STARTUP_ID out of the
// environment as it connects, and keeps it.
StartRequest launchRequest(const QList<NativePath> &files);

// Brings a window of the game forward for a later start: Qt's platform
// plugin is handed what that start's launcher passed, so the desktop may
// let the window come forward as it would a newly started program's. On
// Wayland Qt uses XDG_ACTIVATION_TOKEN when a window asks to be activated
// (and takes it out of the environment); on X11 the startup id goes to Qt's
// X11 plugin, which ends the launcher's startup notification when the game
// next shows a window, and the time in it is the time of the activation.
void bringForward(QWindow &window, const StartRequest &request);

// The X server time a startup id was made at ("..._TIME12345"), where it
// names one.
std::optional<quint32> startupTime(const QString &startupId);
