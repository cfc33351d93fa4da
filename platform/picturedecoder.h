// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <stdexcept>

class PictureError : public std::runtime_error
{
public:
    PictureError(const QString &fileName, const QString &reason);
};

// Decodes a picture file, found by findGameFile (platform/localpath.h) and
// recognised by content, at its natural
// size or scaled to the given size. A small cache keeps the last pictures by
// file name, size and modification time, so a file that changed is decoded
// anew. An empty name gives an empty (null) picture; a file that is missing,
// not a regular file, too large or not a picture throws PictureError.
QImage decodePicture(const QString &fileName, QSize scaledTo = {});
