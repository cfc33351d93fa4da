// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/filesave.h"

#include <QString>

#include <functional>

class QWidget;

// Does what the user asked of the game's files; should it fail (FileError),
// a message over the window says why, then what that leaves the user with
// when it is given. True when it was done.
bool doneOrTold(QWidget *window, const std::function<void()> &action, const QString &outcome = {});

// A save that is done but may not outlast a power cut is told over the
// window, then what that leaves the user with when it is given.
void tellHowSaved(QWidget *window, Saved saved, const QString &fileName, const QString &outcome = {});
