// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturedecoder.h"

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
    return cachedOrDecoded(file, PictureKey(file.found(), scaledTo, devicePixelRatio), devicePixelRatio);
}
