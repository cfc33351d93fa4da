// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The reels' one pseudo-random source: a 24-bit linear congruential generator
// that starts from the same state on every run, so every run deals the same
// sequence of faces.
class FaceGenerator
{
public:
    // Uniform in [0, 1).
    double next();
    // A face number from 1 to 6.
    int nextFace();

private:
    static constexpr std::uint32_t modulus = 1u << 24;
    std::uint32_t m_state = 0x50000;
};
