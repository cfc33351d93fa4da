// SPDX-License-Identifier: GPL-3.0-or-later
#include "background.h"

#include "noise.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Width = 640;
constexpr int Height = 450;
constexpr double CellPixels = 110.0;

// The two ends of the palette: deep navy and a muted mid-blue.
constexpr double Dark[3] = {0.0, 0.0, 60.0};
constexpr double Light[3] = {30.0, 40.0, 140.0};

double smoothstep(double lo, double hi, double v)
{
    const double t = std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

QImage drawBackground()
{
    const ValueNoise noise(0x5069u);
    QImage image(Width, Height, QImage::Format_RGB32);

    for (int y = 0; y < Height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const double u = x / CellPixels;
            const double v = y / CellPixels;
            // Warping the lookup by another noise field bends the blotches
            // into the swirls of cloudy marble.
            const double wu = noise.fractal(u + 5.2, v + 1.3, 4) - 0.5;
            const double wv = noise.fractal(u + 9.7, v + 2.8, 4) - 0.5;
            const double cloud = noise.fractal(u + 3.0 * wu, v + 3.0 * wv, 6);

            // Thin brighter veins where a second warped field crosses its middle.
            const double ridge = std::abs(noise.fractal(u * 1.6 + 40.0 + 2.0 * wv,
                                                        v * 1.6 + 2.0 * wu, 5) - 0.5);
            const double vein = 1.0 - smoothstep(0.0, 0.035, ridge);

            // Stretched and bent towards dark so most of the area stays deep navy.
            double t = smoothstep(0.24, 0.74, cloud);
            t = std::pow(t, 1.7) * 0.85 + vein * 0.25 * (0.4 + t);
            t = std::clamp(t, 0.0, 1.0);

            const int r = static_cast<int>(std::lround(Dark[0] + (Light[0] - Dark[0]) * t));
            const int g = static_cast<int>(std::lround(Dark[1] + (Light[1] - Dark[1]) * t));
            const int b = static_cast<int>(std::lround(Dark[2] + (Light[2] - Dark[2]) * t));
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}
