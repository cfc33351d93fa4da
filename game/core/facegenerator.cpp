// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/facegenerator.h"

namespace {
constexpr std::uint32_t multiplier = 0x43FD43FD;
constexpr std::uint32_t increment = 0xC39EC3;
constexpr int faces = 6;
}

double FaceGenerator::next()
{
    // Unsigned 32-bit arithmetic wraps mod 2^32; as 2^24 divides 2^32, the
    // wrapped result still has the right remainder mod 2^24.
    m_state = (m_state * multiplier + increment) % modulus;
    return static_cast<double>(m_state) / modulus;
}

int FaceGenerator::nextFace()
{
    return static_cast<int>(next() * faces) + 1;
}
