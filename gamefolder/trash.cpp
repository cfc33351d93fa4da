// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/trash.h"

#include "gamefolder/insidegamefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Where Qt cannot make the trash in the user's data folder (a home without
// ~/.local/share), it moves the file into a folder "files" of the current
// folder, which is the game folder: the trash is made first, or nothing moves.
bool moveToTrash(const QString &fileName)
{
    if (!liesInGameFolder(fileName))
        return false;
    const QString homeTrash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    if (!QDir().mkpath(homeTrash) || !QFileInfo(homeTrash).isWritable())
        return false;
    return QFile::moveToTrash(fileName);
}

bool removeEmptyFolder(const QString &folder)
{
    return !QFileInfo(folder).isSymLink() && liesInGameFolder(folder) && QDir().rmdir(folder);
}
