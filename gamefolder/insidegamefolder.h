// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The game changes files of its own folder only. A link in the folder may
// lead anywhere (a picture folder copied from elsewhere as a link); what it
// leads to is the user's, not the game's.

// The real path of an existing file or folder, every link resolved, when it
// is the game folder (the current folder) or lies below it; empty otherwise.
QByteArray realPathInGameFolder(const QByteArray &path);

// Whether a file or folder exists below the game folder once every link on
// its way is followed; the game folder itself is not below itself.
bool liesInGameFolder(const QString &path);
