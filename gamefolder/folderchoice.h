// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// Which folder the program plays in, chosen before any window opens: the
// folder it was started in when that is a game folder, else, for an
// installed program, the user's own copy of the shipped game folder, filled
// here.

struct GameFolderPlaces
{
    QString marker;  // the file whose presence makes a folder a game folder ("Obr.ini")
    QString current; // where the program was started
    QString shipped; // the installed, read-only game folder; empty when there is none
    QString user;    // the user's own game folder; empty when it cannot be named
};

struct GameFolderChoice
{
    QString folder; // where to play; empty when the step failed
    QString error;  // why, in Czech, for stderr
};

// A folder that holds the marker is a game folder and is played in as it is.
// Otherwise the user's folder is created if needed and gets every shipped
// file it lacks; a file the user has is never overwritten.
GameFolderChoice prepareGameFolder(const GameFolderPlaces &places);

struct OpenedGameFolder
{
    std::optional<GameFolder> folder; // nothing when the step failed
    QString error;                    // why, in Czech, for stderr
};

// Prepares the folder and opens it.
OpenedGameFolder openGameFolder(const GameFolderPlaces &places);

// Copies every file of the shipped folder, with its subfolders, that the game
// folder lacks; a file the game folder has is never overwritten. Returns why
// it could not, in Czech, or an empty text.
QString addMissingGameFiles(const QString &shipped, const QString &folder);

// $XDG_DATA_HOME/pikol, or ~/.local/share/pikol when that is unset or not
// absolute; empty without a home folder.
QString userGameFolder(const QProcessEnvironment &environment);

// The installed game folder beside a program in applicationDir, or, for a
// program that runs from its build tree, the sources' game folder; empty
// when neither exists.
QString shippedGameFolder(const QString &applicationDir);
