// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/core/schememaking.h"

#include "gamefolder/fileerror.h"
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

// Compares face by face, so the same pictures in another order are a different scheme. Files are
// compared, not spellings: "rimske\1.jpg" and "Rimske/1.JPG" can match.
bool sameFiles(const GameFolder &folder, const SchemeNames &a, const SchemeNames &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), [&folder](const QString &x, const QString &y) {
        return pictureFile(folder, x) == pictureFile(folder, y);
    });
}

// The folder a scheme file's pictures are copied into.
QString copiesFolderOf(const GameFolder &game, const QString &schemeFile)
{
    const QString folder = QFileInfo(schemeFile).completeBaseName();
    if (schemeNameRefusal(folder))
        throw SchemeError(
            QCoreApplication::translate("SchemeMaking", "Schéma „%1“ má název, pod kterým nelze uložit jeho obrázky.")
                .arg(schemeFile));
    return game.find(folder);
}

} // namespace

MadeScheme makeScheme(const GameFolder &folder, const QString &name, const QStringList &pictures)
{
    if (const auto refusal = schemeNameRefusal(name))
        throw SchemeError(*refusal);
    // The pictures' folder and the scheme file both take this name, so it is settled before either
    // is prepared.
    const QString freeName = freeSchemeName(folder, name);
    // The number that makes it free may make it too long.
    if (const auto refusal = schemeNameRefusal(freeName))
        throw SchemeError(*refusal);
    FolderStep step(folder);
    PictureCopies copies(step, freeName);
    QStringList copied;
    for (const QString &picture : pictures)
        copied.append(copies.add(picture));
    const QString fileName = freeName + schemeFileSuffix;
    // Three pictures A, B, C give the faces A B C A B C. The file is written through the same step
    // as the copies, so one commit covers both.
    step.write(fileName, schemeFileBytes(facesOf(copied)));
    return {fileName, step.commit()};
}

ReplacedFace replaceFace(const GameFolder &game, const QString &schemeFile, int faceNumber, const QString &picture,
                         ActiveScheme &active)
{
    const QString file = game.find(schemeFile);
    // Throws when the file holds fewer than six items, so the item to be replaced is known to
    // exist. The raw bytes are read as well, because the parsed names alone could not keep the
    // rest of the file unchanged.
    const SchemeNames before = readSchemeFile(game, file);
    const QByteArray bytesBefore = game.readWhole(file, gameFileSizeLimit);
    const QString folder = copiesFolderOf(game, file);
    // Face 1 is index 0. A number outside 1 to 6 makes at() throw std::out_of_range, which is not
    // a FileError, so callers must keep to that range.
    const std::size_t face = std::size_t(faceNumber - 1);
    // Decided from the names before the change; afterwards the scheme would no longer match the
    // active one.
    const bool activeFollows = sameFiles(game, before, active.names());

    FolderStep step(game);
    PictureCopies copies(step, folder);
    SchemeNames after = before;
    after.at(face) = copies.add(picture);
    step.write(file, withItemReplaced(bytesBefore, faceNumber - 1, after.at(face), schemeFile));
    if (activeFollows)
        step.write(ActiveScheme::storeFileName, schemeFileBytes(after));
    const SchemeChange change{file, QStringList(after.begin(), after.end()), activeFollows};
    // The old picture stays if another face still names it: in A B A B A B, replacing face 1
    // leaves A on faces 3 and 5. With no answer nothing is trashed, and the replacement still goes
    // ahead.
    for (const QString &unused :
         unusedPictures(game, {before.at(face)}, ownPictureFolder(game, file), change, active)
                                     .value_or(QStringList()))
        step.trash(unused);
    const Saved saved = step.commit();
    // Only after the commit, which may throw: the active scheme in memory must not run ahead of
    // Obr.ini.
    if (activeFollows)
        active.takeOn(after);
    return {after.at(face), saved};
}

bool deleteScheme(const GameFolder &game, const QString &schemeFile, const ActiveScheme &active)
{
    const QString file = game.find(schemeFile);
    QStringList pictures;
    try {
        pictures = readSchemeItems(game, file);
    } catch (const FileError &) {
        // A scheme that cannot be read has no pictures to take along.
    }
    const QString cannotGo =
        QCoreApplication::translate("SchemeMaking", "Schéma „%1“ nelze přesunout do koše.").arg(schemeFile);
    // Checked before the step begins, so a missing file or a folder is refused with nothing
    // touched.
    const auto status = game.status(file, true);
    if (!status || !S_ISREG(status->st_mode))
        throw SchemeError(cannotGo);
    FolderStep step(game);
    // The scheme goes first: should it have to stay, its pictures stay with it.
    step.trash(file);
    const QString folder = ownPictureFolder(game, file);
    // The deleted scheme names nothing afterwards, but Obr.ini and the active scheme do not
    // follow. Deleting the scheme now in play therefore leaves the pictures the reels show.
    const std::optional<QStringList> unused = unusedPictures(game, pictures, folder, {file, {}, false}, active);
    for (const QString &picture : unused.value_or(QStringList()))
        step.trash(picture);
    try {
        step.commit();
    } catch (const FileError &) {
        throw SchemeError(cannotGo);
    }
    // A commit that returns normally may still have kept files back. The scheme file among them
    // means the deletion failed; a picture among them only turns the result false.
    if (step.kept().contains(file))
        throw SchemeError(cannotGo);
    // Also false when unusedPictures gave no answer, say because another scheme file could not be
    // read: the scheme is gone, but its pictures were all left.
    return step.kept().isEmpty() && (unused || folder.isEmpty());
}
