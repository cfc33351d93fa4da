// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Smooth value noise over a fixed lattice of random values; the lattice is
// filled from a seeded engine so every run yields the same pixels.
class ValueNoise
{
public:
    explicit ValueNoise(std::uint32_t seed);

    // Interpolated lattice value at (x, y) in lattice cells, in [0, 1].
    double at(double x, double y) const;

    // Sum of octaves of halving size and weight, normalised to [0, 1].
    double fractal(double x, double y, int octaves) const;

private:
    static constexpr int Size = 256;
    std::array<double, Size * Size> lattice_{};
};
