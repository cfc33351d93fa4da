// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schememaking.h"

#include "gamefolder/fileerror.h"
#include "gamefolder/filenames.h"
#include "gamefolder/folderstep.h"
#include "gamefolder/regularfile.h"
#include "itemfile/itemedit.h"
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

bool sameFiles(const SchemeNames &a, const SchemeNames &b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const QString &x, const QString &y) { return pictureFile(x) == pictureFile(y); });
}

QByteArray bytesOf(const QString &fileName)
{
    RegularFile file(fileName, gameFileSizeLimit);
    std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        throw FileError(FileError::Kind::ReadFailed, fileName);
    return *bytes;
}

// The folder a scheme file's pictures are copied into.
QString copiesFolderOf(const QString &schemeFile)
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
    // The number that makes it free may make it too long.
    if (const auto refusal = schemeNameRefusal(freeName))
        throw SchemeError(*refusal);
    FolderStep step;
    PictureCopies copies(step, freeName);
    QStringList copied;
    for (const QString &picture : pictures)
        copied.append(copies.add(picture));
    const QString fileName = freeName + schemeFileSuffix;
    step.write(fileName, schemeFileBytes(facesOf(copied)));
    return {fileName, step.commit()};
}

ReplacedFace replaceFace(const QString &schemeFile, int faceNumber, const QString &picture, ActiveScheme &active)
{
    const QString file = findGameFile(schemeFile);
    const SchemeNames before = readSchemeFile(file);
    const QByteArray bytesBefore = bytesOf(file);
    const QString folder = copiesFolderOf(file);
    const std::size_t face = std::size_t(faceNumber - 1);
    const bool activeFollows = sameFiles(before, active.names());

    FolderStep step;
    PictureCopies copies(step, folder);
    SchemeNames after = before;
    after.at(face) = copies.add(picture);
    step.write(file, withItemReplaced(bytesBefore, faceNumber - 1, after.at(face), schemeFile));
    if (activeFollows)
        step.write(ActiveScheme::storeFileName, schemeFileBytes(after));
    const SchemeChange change{file, QStringList(after.begin(), after.end()), activeFollows};
    for (const QString &unused : unusedPictures({before.at(face)}, ownPictureFolder(file), change, active)
                                     .value_or(QStringList()))
        step.trash(unused);
    const Saved saved = step.commit();
    if (activeFollows)
        active.takeOn(after);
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
    const QString cannotGo =
        QCoreApplication::translate("SchemeMaking", "Schéma „%1“ nelze přesunout do koše.").arg(schemeFile);
    if (!QFileInfo(file).isFile())
        throw SchemeError(cannotGo);
    FolderStep step;
    // The scheme goes first: should it have to stay, its pictures stay with it.
    step.trash(file);
    const QString folder = ownPictureFolder(file);
    const std::optional<QStringList> unused = unusedPictures(pictures, folder, {file, {}, false}, active);
    for (const QString &picture : unused.value_or(QStringList()))
        step.trash(picture);
    try {
        step.commit();
    } catch (const FileError &) {
        throw SchemeError(cannotGo);
    }
    if (step.kept().contains(file))
        throw SchemeError(cannotGo);
    return step.kept().isEmpty() && (unused || folder.isEmpty());
}
