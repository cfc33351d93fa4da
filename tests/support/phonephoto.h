// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// A JPEG file of the picture as stored, with the EXIF orientation tag (1 to
// 8) that tells how to turn it upright, placed as a camera places it.
QByteArray jpegWithOrientation(const QImage &stored, int orientation);

// A photo as a phone held upright stores it: lying on its side, with the
// orientation 6 that stands it up again.
QByteArray sidewaysPhoto(const QImage &upright);
