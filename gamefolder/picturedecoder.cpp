// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturedecoder.h"

#include "gamefolder/picturecache.h"
#include "gamefolder/picturefile.h"

PictureError::PictureError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
{
}

QImage decodePicture(const QString &fileName, QSize scaledTo, qreal devicePixelRatio)
{
    if (fileName.isEmpty())
        return {};
    PictureFile file(fileName);
    const PictureKey key(file.found(), scaledTo, devicePixelRatio);
    if (const QImage *cached = pictureCache().find(key, file.stamp()))
        return *cached;
    QImage picture = file.decode(key.scaledTo, devicePixelRatio);
    pictureCache().keep({key, file.stamp(), decodingTimeNs(), picture});
    return picture;
}
