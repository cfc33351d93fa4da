// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QString>
#include <QStringList>

#include <array>

// A scheme names six pictures, for face numbers 1 to 6 in order.
constexpr int schemeFaceCount = 6;
using SchemeNames = std::array<QString, schemeFaceCount>;

// The scheme files of a game folder (a link to one too), sorted by name as
// the user's language sorts, letter case aside.
QStringList schemeFiles(const GameFolder &folder);

// Reads the first six items of a scheme file; further items are ignored.
// Throws FileError when the file cannot be opened or holds fewer than six.
SchemeNames readSchemeFile(const GameFolder &folder, const QString &fileName);

// Reads as many of the first six items as the file holds. Throws
// FileError when the file cannot be opened.
QStringList readSchemeItems(const GameFolder &folder, const QString &fileName);

// The bytes of a scheme file, or of Obr.ini, that names these pictures.
QByteArray schemeFileBytes(const SchemeNames &names);

// The picture a scheme shows for face 6, or its last item when it holds
// fewer; empty when the file cannot be opened or holds nothing.
QString previewPictureName(const GameFolder &folder, const QString &fileName);
