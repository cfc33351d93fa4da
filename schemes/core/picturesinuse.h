// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "schemes/core/schemefile.h"

#include <QString>
#include <QStringList>

#include <optional>

class ActiveScheme;

// The file a picture name means, so that names spelled otherwise
// ("rimske\1.jpg", "Rimske/1.JPG") are known for the same file: its
// canonical path, or the name as this system spells it when there is no
// such file.
QString pictureFile(const GameFolder &folder, const QString &name);

// The folder a scheme file's own pictures lie in: named as the file is,
// without its extension, in the game folder; empty when the scheme has no
// such folder, or it is a link (what it leads to is not the game's).
QString ownPictureFolder(const GameFolder &folder, const QString &schemeFile);

// How the schemes will stand once a scheme file is changed or deleted.
struct SchemeChange
{
    QString schemeFile;       // as it is named in the game folder
    QStringList namesAfter;   // what it names afterwards; nothing once deleted
    bool activeFollows;       // Obr.ini and the reels take namesAfter too
};

// Those of the pictures that lie in the folder (see ownPictureFolder) and
// that nothing will name once the change is done: no scheme file of the game
// folder, nor Obr.ini, nor the active scheme. No answer when a scheme file
// or Obr.ini cannot be read: what it names is unknown, so all are kept.
std::optional<QStringList> unusedPictures(const GameFolder &game, const QStringList &pictures, const QString &folder,
                                          const SchemeChange &change, const ActiveScheme &active);
