// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/picturesinuse.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/filenames.h"
#include "gamefolder/trash.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemename.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QStringList itemsOrNone(const QString &fileName)
{
    try {
        return readSchemeItems(fileName);
    } catch (const FileError &) {
        return {};
    }
}

// Every picture the game may still show: those of the schemes in the list,
// of Obr.ini, which the next start restores, and of the reels now.
QSet<QString> picturesInUse(const ActiveScheme &active)
{
    QStringList names(active.names().begin(), active.names().end());
    names += itemsOrNone(ActiveScheme::storeFileName);
    for (const QString &scheme : QDir().entryList({QLatin1Char('*') + schemeFileSuffix}, QDir::Files))
        names += itemsOrNone(scheme);
    QSet<QString> files;
    for (const QString &name : std::as_const(names))
        files.insert(pictureFile(name));
    return files;
}

} // namespace

QString pictureFile(const QString &name)
{
    const QString found = findGameFile(name);
    const QString canonical = QFileInfo(found).canonicalFilePath();
    return canonical.isEmpty() ? found : canonical;
}

bool trashUnusedPictures(const QStringList &pictures, const QString &folder, const ActiveScheme &active)
{
    const QString ownFolder = QFileInfo(findGameFile(folder)).canonicalFilePath();
    if (ownFolder.isEmpty())
        return true;
    const QSet<QString> inUse = picturesInUse(active);
    bool allGone = true;
    QSet<QString> trashed;
    for (const QString &picture : pictures) {
        const QString file = pictureFile(picture);
        if (!file.startsWith(ownFolder + QLatin1Char('/')) || inUse.contains(file) || trashed.contains(file))
            continue;
        if (moveToTrash(file))
            trashed.insert(file);
        else
            allGone = false;
    }
    if (!trashed.isEmpty())
        QDir().rmdir(ownFolder);
    return allGone;
}
