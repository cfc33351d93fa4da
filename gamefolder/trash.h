// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Moves a file of the game folder to the desktop's trash (freedesktop.org's,
// the one file managers show), so the user can bring it back. Only a file
// that lies below the game folder once every link is followed goes; false
// when it stays.
bool moveToTrash(const QString &fileName);

// Removes a folder below the game folder when it is empty, not through a
// link; false when it stays.
bool removeEmptyFolder(const QString &folder);
