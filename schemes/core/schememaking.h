// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/filesave.h"
#include "gamefolder/gamefolder.h"

#include <QString>
#include <QStringList>

class ActiveScheme;

// What the user does with schemes of their own pictures, in the game folder.
// Each either is done whole or, throwing FileError (SchemeError among them)
// with a message for the user, leaves every file as it was; stopped half-way
// (killed, a power cut), it is finished or undone at the next start (see
// gamefolder/folderstep.h).

struct MadeScheme
{
    QString fileName; // "Moje.schm"
    Saved saved;
};

// Makes a scheme of one to six pictures (see schemePictures), named
// "name.schm", or with the first free number when the name is used
// (freeSchemeName): the pictures are copied into a new folder of that name,
// and the scheme file, written as the game writes its files, names the
// copies for faces 1 to 6, repeated in order when there are fewer than six.
MadeScheme makeScheme(const GameFolder &folder, const QString &name, const QStringList &pictures);

struct ReplacedFace
{
    QString picture; // the copy the face now names, "Moje\kocka.jpg"
    Saved saved;
};

// Puts a picture in place of one face of a scheme: a copy of it, in the
// folder named after the scheme file, whose line of that face is rewritten
// (every other byte of it stays as it was). When the scheme
// is the active one, Obr.ini and the active scheme follow. The picture the
// face showed goes to the trash when it lay in that folder and nothing names
// it any more.
ReplacedFace replaceFace(const GameFolder &folder, const QString &schemeFile, int faceNumber, const QString &picture,
                         ActiveScheme &active);

// Moves a scheme file to the desktop's trash, and with it the pictures in its
// folder that nothing else names (see unusedPictures), so the reels never
// lose theirs. Throws SchemeError when the scheme file cannot go; false when
// it went but a picture had to stay, or was kept in doubt.
bool deleteScheme(const GameFolder &folder, const QString &schemeFile, const ActiveScheme &active);
