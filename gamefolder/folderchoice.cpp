// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/folderchoice.h"

#include "gamefolder/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Settles the folder to play in and opens it, reporting failure as text instead of an exception.
// openGameFolder() asks prepareGameFolder() for a path, which may have addMissingGameFiles() fill
// the user's folder first. An empty error text means success on the way up, and every failure is
// wrapped here once, so callers must not wrap it again.
QString failure(const QString &sentence)
{
    return QCoreApplication::translate("GameFolder",
                                       "Pikol: %1 Hra potřebuje herní složku, do které smí zapisovat: spusťte ji "
                                       "ve složce se souborem Obr.ini, nebo povolte zápis do své domovské složky.")
        .arg(sentence);
}

// Both values go in through one arg() call, so a "%1" or "%2" inside the path is left as it is.
QString cannot(const QString &what, const QString &path)
{
    return failure(
        QCoreApplication::translate("GameFolder", "Nelze %1 „%2“.").arg(what, QDir::toNativeSeparators(path)));
}

} // namespace

QString addMissingGameFiles(const QString &shippedFolder, const QString &folder)
{
    const QDir shipped(shippedFolder);
    const QDir game(folder);
    QDirIterator files(shipped.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The path below the shipped folder is kept: "/s/a/1.jpg" under "/s" gives "a/1.jpg",
        // joined to the game folder.
        const QString relative = shipped.relativeFilePath(source);
        const QString target = game.filePath(relative);
        if (QFileInfo::exists(target))
            continue;
        // QFile::copy() creates no folders, so the parent must exist first; mkpath() also succeeds
        // when it already does.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return cannot(QCoreApplication::translate("GameFolder", "založit složku"),
                          QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return cannot(QCoreApplication::translate("GameFolder", "zapsat soubor"), target);
        // The copy keeps the source's permissions, and installed data may be
        // read-only; the user's choices must stay writable.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

GameFolderChoice prepareGameFolder(const GameFolderPlaces &places)
{
    // Without a shipped folder the current one is played in even if it lacks the marker.
    if (QFileInfo::exists(QDir(places.current).filePath(places.marker)) || places.shipped.isEmpty())
        return {places.current, {}};
    if (places.user.isEmpty())
        return {{},
                failure(QCoreApplication::translate("GameFolder",
                                                    "Není známa domovská složka (proměnná HOME je prázdná)."))};
    if (!QDir().mkpath(places.user))
        return {{}, cannot(QCoreApplication::translate("GameFolder", "založit herní složku"), places.user)};
    // Runs on every start that gets this far, so a shipped file the user deleted comes back. Files
    // copied before a failure stay, and the next start adds the rest.
    const QString error = addMissingGameFiles(places.shipped, places.user);
    if (!error.isEmpty())
        return {{}, error};
    return {places.user, {}};
}

OpenedGameFolder openGameFolder(const GameFolderPlaces &places)
{
    const GameFolderChoice choice = prepareGameFolder(places);
    if (choice.folder.isEmpty())
        return {std::nullopt, choice.error};
    try {
        return {GameFolder(choice.folder), {}};
    } catch (const FileError &) {
        // The exception's own sentence is dropped for one that names the folder.
        return {std::nullopt,
                cannot(QCoreApplication::translate("GameFolder", "vstoupit do herní složky"), choice.folder)};
    }
}

QString userGameFolder(const QProcessEnvironment &environment)
{
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // An unset variable reads as empty text, which is not absolute, so this one test covers both
    // cases.
    if (QDir::isAbsolutePath(dataHome))
        return QDir(dataHome).filePath(QStringLiteral("pikol"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (home.isEmpty())
        return {};
    return QDir(home).filePath(QStringLiteral(".local/share/pikol"));
}

QString shippedGameFolder(const QString &applicationDir)
{
    // The first existing folder wins, so the place relative to the program goes before the source
    // tree.
    for (const QString &candidate : {QDir(applicationDir).filePath(QStringLiteral(PIKOL_SHIPPED_RELATIVE)),
                                     QStringLiteral(PIKOL_SOURCE_GAME_FOLDER)}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}
