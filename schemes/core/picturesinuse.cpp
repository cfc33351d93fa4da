// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/picturesinuse.h"

#include "gamefolder/fileerror.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/schemename.h"

#include <QFileInfo>
#include <QSet>

#include <optional>

namespace {

// What a file names; nothing when it is missing, and no answer when it is
// there but cannot be read.
std::optional<QStringList> namesIn(const GameFolder &game, const QString &fileName)
{
    try {
        return readSchemeItems(game, fileName);
    } catch (const FileError &error) {
        // A scheme listed a moment ago may be gone by now, or Obr.ini not yet written; neither
        // holds a picture back. Any other failure must not pass for an empty list, or a picture
        // that file names would look unused.
        if (error.kind() == FileError::Kind::NotFound)
            return QStringList();
        return std::nullopt;
    }
}

// Every picture the game may still show once the change is done: those of
// the schemes in the list, of Obr.ini, which the next start restores, and
// of the reels.
std::optional<QSet<QString>> picturesInUse(const GameFolder &game, const SchemeChange &change,
                                           const ActiveScheme &active)
{
    QStringList names = change.namesAfter;
    QStringList files;
    // When the active scheme follows the change, what Obr.ini and the reels hold now is about to
    // be replaced by namesAfter. Counting it would keep the replaced picture in use, since neither
    // is updated until later.
    if (!change.activeFollows) {
        names += QStringList(active.names().begin(), active.names().end());
        files.append(ActiveScheme::storeFileName);
    }
    // On disk the changed scheme still names its old pictures, so it is skipped and namesAfter
    // stands in for it.
    const QString changed = game.filePath(change.schemeFile);
    for (const QString &scheme : schemeFiles(game)) {
        if (game.filePath(scheme) != changed)
            files.append(scheme);
    }
    for (const QString &file : std::as_const(files)) {
        const std::optional<QStringList> named = namesIn(game, file);
        if (!named)
            return std::nullopt;
        names += *named;
    }
    QSet<QString> pictures;
    for (const QString &name : std::as_const(names))
        pictures.insert(pictureFile(game, name));
    return pictures;
}

} // namespace

QString pictureFile(const GameFolder &folder, const QString &name)
{
    const QString found = folder.find(name);
    // Qt gives an empty canonical path for a file that does not exist, hence the fallback to the
    // found name.
    const QString canonical = QFileInfo(folder.filePath(found)).canonicalFilePath();
    return canonical.isEmpty() ? found : canonical;
}

QString ownPictureFolder(const GameFolder &game, const QString &schemeFile)
{
    const QString name = QFileInfo(schemeFile).completeBaseName();
    // A file named "...schm" has the base name "..", which would mean the parent folder; the
    // leading dot gets it refused here.
    if (schemeNameRefusal(name))
        return {};
    const QString folder = game.find(name);
    if (!game.isFolder(folder) || !game.liesInside(folder))
        return {};
    return folder;
}

std::optional<QStringList> unusedPictures(const GameFolder &game, const QStringList &pictures, const QString &folder,
                                          const SchemeChange &change, const ActiveScheme &active)
{
    const QString ownFolder = QFileInfo(game.filePath(folder)).canonicalFilePath();
    // Having no folder of its own is a certain answer, so this is an empty list; nullopt is kept
    // for doubt.
    if (folder.isEmpty() || ownFolder.isEmpty())
        return QStringList();
    const std::optional<QSet<QString>> inUse = picturesInUse(game, change, active);
    if (!inUse)
        return std::nullopt;
    QStringList unused;
    for (const QString &picture : pictures) {
        const QString file = pictureFile(game, picture);
        // The slash keeps "Moje 2/1.jpg" from counting as inside "Moje". A scheme of two pictures
        // names each three times, so a file already in the list is not added again.
        if (file.startsWith(ownFolder + QLatin1Char('/')) && game.liesInside(file) && !inUse->contains(file)
            && !unused.contains(file))
            unused.append(file);
    }
    return unused;
}
