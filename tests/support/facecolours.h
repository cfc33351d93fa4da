// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <array>

// Colours of one-colour test pictures for faces 1 to 6, so a picture shown
// tells which face it is.
inline const std::array<QColor, 6> faceColours = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0xE0, 0x20),
                                                  QColor(0x20, 0x20, 0xE0), QColor(0xE0, 0xE0, 0x20),
                                                  QColor(0xE0, 0x20, 0xE0), QColor(0x20, 0xE0, 0xE0)};
