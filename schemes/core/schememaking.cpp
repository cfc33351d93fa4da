// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schememaking.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/filenames.h"
#include "gamefolder/trash.h"
#include "schemes/core/activescheme.h"
#include "schemes/core/picturecopies.h"
#include "schemes/core/picturesinuse.h"
#include "schemes/core/schemeerror.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemename.h"
#include "schemes/core/schemepictures.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

Saved writeScheme(const QString &fileName, const SchemeNames &names)
{
    ItemWriter writer(fileName);
    for (const QString &name : names)
        writer.writeReadable(name);
    return writer.commit();
}

bool sameFiles(const SchemeNames &a, const SchemeNames &b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const QString &x, const QString &y) { return pictureFile(x) == pictureFile(y); });
}

// The folder a scheme file's pictures are copied into: named as the file is,
// without its extension, in the game folder.
QString pictureFolderOf(const QString &schemeFile)
{
    const QString folder = QFileInfo(schemeFile).completeBaseName();
    if (schemeNameRefusal(folder))
        throw SchemeError(
            QCoreApplication::translate("SchemeMaking", "Schéma „%1“ má název, pod kterým nelze uložit jeho obrázky.")
                .arg(schemeFile));
    return findGameFile(folder);
}

} // namespace

MadeScheme makeScheme(const QString &name, const QStringList &pictures)
{
    if (const auto refusal = schemeNameRefusal(name))
        throw SchemeError(*refusal);
    const QString freeName = freeSchemeName(name);
    PictureCopies copies(freeName);
    QStringList copied;
    for (const QString &picture : pictures)
        copied.append(copies.add(picture));
    const QString fileName = freeName + schemeFileSuffix;
    const Saved saved = std::max(copies.saved(), writeScheme(fileName, facesOf(copied)));
    copies.keep();
    return {fileName, saved};
}

ReplacedFace replaceFace(const QString &schemeFile, int faceNumber, const QString &picture, ActiveScheme &active)
{
    const QString file = findGameFile(schemeFile);
    const SchemeNames before = readSchemeFile(file);
    const QString folder = pictureFolderOf(file);
    PictureCopies copies(folder);
    const std::size_t face = std::size_t(faceNumber - 1);
    SchemeNames after = before;
    after.at(face) = copies.add(picture);
    Saved saved = std::max(copies.saved(), writeScheme(file, after));
    copies.keep();
    if (sameFiles(before, active.names()))
        saved = std::max(saved, active.makeActive(after));
    trashUnusedPictures({before.at(face)}, folder, active);
    return {after.at(face), saved};
}

bool deleteScheme(const QString &schemeFile, const ActiveScheme &active)
{
    const QString file = findGameFile(schemeFile);
    QStringList pictures;
    try {
        pictures = readSchemeItems(file);
    } catch (const FileError &) {
        // A scheme that cannot be read has no pictures to take along.
    }
    if (!moveToTrash(file))
        throw SchemeError(
            QCoreApplication::translate("SchemeMaking", "Schéma „%1“ nelze přesunout do koše.").arg(schemeFile));
    return trashUnusedPictures(pictures, QFileInfo(file).completeBaseName(), active);
}
