// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"
#include "gamefolder/picturefile.h"

#include <QImage>
#include <QSize>
#include <QString>

// Decodes a picture file of a game folder, found as GameFolder::find finds it,
// and
// recognised by content, turned upright as its EXIF orientation says. Scaled
// to a size in device pixels, or at its natural size; a drawing (SVG) at its
// natural size is drawn for a screen of the given device pixel ratio and
// carries that ratio, so it is sharp there. A small cache keeps the last
// pictures by file, size and modification time, so a file that changed is
// decoded anew. An empty name gives an empty (null) picture; a file that is
// missing, not a regular file, too large, declaring more than
// declaredPixelLimit pixels (or a drawing too large to draw), a drawing
// naming files (gamefolder/svgcontent.h), or not a picture throws
// PictureError. Called on the window thread, which keeps the cache; windows
// ask through PictureRequest, which hands large pictures to a worker.
QImage decodePicture(const GameFolder &folder, const QString &fileName, QSize scaledTo = {},
                     qreal devicePixelRatio = 1);
