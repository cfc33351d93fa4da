// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamefolder/gamefolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Picks the folder the game plays in and, through enterGameFolder, makes it the process's working
// directory. A current folder that holds Obr.ini is taken as it stands; otherwise the user's own
// folder is created and given the shipped files it lacks. Failures travel up as finished sentences
// for the user, built by cannot and failure. The two functions at the end only work out the
// candidate places and create nothing.
const QString gameFolderMark = QStringLiteral("Obr.ini");

QString failure(const QString &sentence)
{
    return QStringLiteral("Pikol: %1 Hra potřebuje herní složku, do které smí zapisovat: spusťte ji "
                          "ve složce se souborem Obr.ini, nebo povolte zápis do své domovské složky.")
        .arg(sentence);
}

QString cannot(const QString &what, const QString &path)
{
    // Both values go in with one arg call, so a "%1" or "%2" inside the path stays plain text.
    return failure(QStringLiteral("Nelze %1 „%2“.").arg(what, QDir::toNativeSeparators(path)));
}

// Copies what the user lacks; returns the failure, empty when all went well.
QString addMissingFiles(const QDir &shipped, const QDir &user)
{
    // Only files are listed, hidden ones too, so a shipped folder with nothing in it is not made
    // for the user.
    QDirIterator files(shipped.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = shipped.relativeFilePath(source);
        const QString target = user.filePath(relative);
        // A file the user has is kept even where it differs from the shipped one. A run after a
        // failure therefore goes on with what is still missing.
        if (QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return cannot(QStringLiteral("založit složku"), QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return cannot(QStringLiteral("zapsat soubor"), target);
        // The copy keeps the source's permissions, and installed data may be
        // read-only; the user's choices must stay writable.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

} // namespace

GameFolderChoice prepareGameFolder(const GameFolderPlaces &places)
{
    // Without a shipped folder there is nothing to fill from, so the current folder is returned
    // even without Obr.ini.
    if (QFileInfo::exists(QDir(places.current).filePath(gameFolderMark)) || places.shipped.isEmpty())
        return {places.current, {}};
    if (places.user.isEmpty())
        return {{}, failure(QStringLiteral("Není známa domovská složka (proměnná HOME je prázdná)."))};
    // mkpath also succeeds where the folder exists, so later starts pass here too.
    if (!QDir().mkpath(places.user))
        return {{}, cannot(QStringLiteral("založit herní složku"), places.user)};
    const QString error = addMissingFiles(QDir(places.shipped), QDir(places.user));
    if (!error.isEmpty())
        return {{}, error};
    return {places.user, {}};
}

QString enterGameFolder(const GameFolderPlaces &places)
{
    const GameFolderChoice choice = prepareGameFolder(places);
    if (choice.folder.isEmpty())
        return choice.error;
    if (!QDir::setCurrent(choice.folder))
        return cannot(QStringLiteral("vstoupit do herní složky"), choice.folder);
    return {};
}

QString userGameFolder(const QProcessEnvironment &environment)
{
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // A relative or unset XDG_DATA_HOME is passed over for HOME: "/data" gives "/data/pikol",
    // while "data" gives the folder below HOME.
    if (QDir::isAbsolutePath(dataHome))
        return QDir(dataHome).filePath(QStringLiteral("pikol"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (home.isEmpty())
        return {};
    return QDir(home).filePath(QStringLiteral(".local/share/pikol"));
}

QString shippedGameFolder(const QString &applicationDir)
{
    // The first candidate that is a folder wins: the one beside the installed program goes before
    // the source tree's.
    for (const QString &candidate : {QDir(applicationDir).filePath(QStringLiteral(PIKOL_SHIPPED_RELATIVE)),
                                     QStringLiteral(PIKOL_SOURCE_GAME_FOLDER)}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}
