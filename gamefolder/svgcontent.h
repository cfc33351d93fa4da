// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Qt's SVG reader opens whatever file an <image> names, relative to the
// current folder when it reads from memory: the drawing itself (recursing
// until the stack runs out), a FIFO (waiting for ever) or a picture from
// outside the game folder. Why a drawing (plain SVG, not gzipped) is refused:
// an <image> that names anything but a data: URI, a data: URI that holds a
// drawing which is refused itself or nests too deep, an entity declared as
// an outside file, or XML that is not well formed. Empty when it names
// nothing outside itself.
QString svgRefusal(const QByteArray &svg);
