// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The names by which the game of one game folder is found, made from a hash
// of the folder's real path: two folders are two games.
struct InstanceNames
{
    QString busName;    // on the session bus: "cz.pikol.Pikol.Folder_<hash>"
    QString objectPath; // the bus name as a path, where org.freedesktop.Application is
    QString socketName; // the local socket's file where there is no bus: "pikol-<hash>"
};

InstanceNames instanceNames(const QString &realPath);
