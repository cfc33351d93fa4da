// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/phonephoto.h"

#include <QBuffer>
#include <QTransform>

QByteArray jpegWithOrientation(const QImage &stored, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "jpg", 95);
    // An APP1 segment right after the start of the image: "Exif", a
    // big-endian TIFF header and one entry, Orientation (0x0112), a SHORT.
    const QByteArray tiff =
        QByteArray::fromHex("4d4d002a000000080001011200030000000100") + char(orientation) + QByteArray(6, '\0');
    const QByteArray exif = QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff;
    const qsizetype length = exif.size() + 2;
    const QByteArray segment = QByteArray::fromHex("ffe1") + char(length >> 8) + char(length & 0xff) + exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray sidewaysPhoto(const QImage &upright)
{
    return jpegWithOrientation(upright.transformed(QTransform().rotate(270)), 6);
}
