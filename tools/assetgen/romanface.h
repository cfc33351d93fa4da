// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A 161×157 ivory tile with the Roman numeral for `value` (1 to 6).
QImage drawRomanFace(int value);
