// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/core/facegenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Checks the generator from both sides: a fresh one must start with a fixed sequence of faces, and
// its raw values must spread evenly over [0, 1).
TEST(FaceGenerator, DealsTheSameFacesOnEveryRun)
{
    FaceGenerator generator;
    std::vector<int> faces;
    for (int i = 0; i < 20; ++i)
        faces.push_back(generator.nextFace());
    EXPECT_EQ(faces, (std::vector<int>{5, 4, 4, 2, 2, 5, 1, 5, 5, 5, 1, 3, 6, 5, 3, 6, 6, 1, 6, 3}));
}

TEST(FaceGenerator, ValuesAreUniformInTheUnitInterval)
{
    FaceGenerator generator;
    constexpr int draws = 60000;
    std::array<int, 6> counts{};
    for (int i = 0; i < draws; ++i) {
        const double u = generator.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        // The asserts above keep this index within 0 to 5.
        ++counts[static_cast<std::size_t>(u * 6)];
    }
    // Each bucket should hold 10000 draws, give or take 600.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 6, draws / 100);
}

} // namespace
