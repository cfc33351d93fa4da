// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// One face of the green die with `pips` black dots (1 to 6), 161×157.
QImage drawDieFace(int pips);
