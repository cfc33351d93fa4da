// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise.h"

#include <cmath>
#include <random>

namespace {

// Quintic fade keeps the gradient continuous across cell borders, so no
// grid lines show through.
double fade(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

int wrap(int i, int size)
{
    const int r = i % size;
    return r < 0 ? r + size : r;
}

} // namespace

ValueNoise::ValueNoise(std::uint32_t seed)
{
    // Raw engine output is fully specified by the standard, unlike the
    // distributions, so the lattice is identical on every library.
    std::mt19937 engine(seed);
    for (double &v : lattice_)
        v = static_cast<double>(engine()) / 4294967295.0;
}

double ValueNoise::at(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = wrap(static_cast<int>(fx), Size);
    const int y0 = wrap(static_cast<int>(fy), Size);
    const int x1 = wrap(x0 + 1, Size);
    const int y1 = wrap(y0 + 1, Size);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);

    const double top = mix(lattice_[y0 * Size + x0], lattice_[y0 * Size + x1], tx);
    const double bottom = mix(lattice_[y1 * Size + x0], lattice_[y1 * Size + x1], tx);
    return mix(top, bottom, ty);
}

double ValueNoise::fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double scale = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // The offset keeps octaves from sharing lattice points at the origin.
        sum += weight * at(x * scale + 17.3 * i, y * scale + 31.7 * i);
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / total;
}
