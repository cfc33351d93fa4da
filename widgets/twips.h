// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are given in twips; 15 twips make one device-independent pixel.
constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    const int half = twipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / twipsPerPixel : -((-twips + half) / twipsPerPixel);
}

constexpr QSize twipsSize(int width, int height)
{
    return {twipsToPixels(width), twipsToPixels(height)};
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {QPoint(twipsToPixels(left), twipsToPixels(top)), twipsSize(width, height)};
}
