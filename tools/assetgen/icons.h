// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The 32×32 icons are drawn on a 32-unit grid, scale device pixels to a
// unit, so that a screen of twice the density gets them sharp.

// Small white and light-blue cloud, 32×32 with transparency.
QImage drawCloud(int scale = 1);

// The program icon, a tilted green die with a yellow star, size×size.
QImage drawProgramIcon(int size);

// A wall clock at ten past ten, 32×32 with transparency.
QImage drawClock(int scale = 1);

// A speech bubble with a blue lower-case i, size×size with transparency.
QImage drawInformationBubble(int size);

// An ear with two notes beside it, 32×32 with transparency.
QImage drawEar(int scale = 1);
