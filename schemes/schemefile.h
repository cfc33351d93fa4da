#pragma once

#include <QString>

#include <array>

// A scheme names six pictures, for face numbers 1 to 6 in order.
constexpr int schemeFaceCount = 6;
using SchemeNames = std::array<QString, schemeFaceCount>;

// Reads the first six items of a scheme file; further items are ignored.
// Throws ItemFileError when the file cannot be opened or holds fewer than six.
SchemeNames readSchemeFile(const QString &fileName);
