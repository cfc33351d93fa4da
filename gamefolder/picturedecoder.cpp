// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturedecoder.h"

// Opens the file even for a cached picture, since the cache compares the stamp of the file as it
// is now.
QImage decodePicture(const GameFolder &folder, const QString &fileName, QSize scaledTo, qreal devicePixelRatio)
{
    if (fileName.isEmpty())
        return {};
    PictureFile file(folder, fileName);
    return cachedOrDecoded(file, PictureKey(file.cacheName(), scaledTo, devicePixelRatio), devicePixelRatio);
}
