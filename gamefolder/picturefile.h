// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "gamefolder/picturecache.h"
#include "gamefolder/regularfile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>

// Why a file is no picture the game shows.
class PictureError : public std::runtime_error
{
public:
    PictureError(const QString &fileName, const QString &reason);
};

// The most pixels a picture may declare to be decoded at all: 2^28, which
// takes a phone's 200-megapixel photo (16320×12240), the largest pictures
// people bring, decoded scaled. Beyond it lies only a file made to keep the
// decoder busy: a 3.5 MB PNG can declare 60000×60000 and inflate for
// minutes, even when it is scaled as it is read.
inline constexpr qint64 declaredPixelLimit = qint64(1) << 28;

// A picture file of a game folder, found as GameFolder::find finds it, open when it is a regular file
// of a sane size; PictureError otherwise. Its bytes are read once, checked
// and decoded from memory, so the decoder never opens anything by a name.
class PictureFile
{
public:
    PictureFile(const GameFolder &folder, const QString &fileName);

    const QString &found() const { return m_found; }
    // What the cache knows it by, whichever folder asks.
    QString cacheName() const { return m_cacheName; }
    FileStamp stamp() const { return FileStamp(m_opened.status()); }
    // Whether decoding it takes the window thread only a moment: a small file
    // declaring a small size.
    bool isCheapToDecode();
    // Throws PictureError for a file that is no picture the game shows,
    // without holding the thread long: a picture cheap to decode is decoded
    // small, any other only checked as far as its header (a drawing as far
    // as its content), which a damaged one may still pass.
    void check();
    // Turned upright as its EXIF orientation says; see decodePicture.
    QImage decode(QSize scaledTo, qreal devicePixelRatio);

private:
    const QByteArray &bytes();

    QString m_fileName;
    QString m_found;
    QString m_cacheName;
    RegularFile m_opened;
    std::optional<QByteArray> m_bytes;
};

// The picture from the cache (gamefolder/picturecache.h), or decoded now and
// kept there. On the window thread only.
QImage cachedOrDecoded(PictureFile &file, const PictureKey &key, qreal devicePixelRatio);
