// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtualclock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Drives periodic timers by hand: advance() moves the clock on and runs the ticks that fall due on
// the way, so the tests need no waiting. Inside a tick now() is the moment that tick was due, not
// the end of the advance, and a timer runs until the object returned for it is destroyed.
TEST(VirtualClock, FiresDueTicksInTimeOrderAndTiesInStartOrder)
{
    VirtualClock clock;
    std::vector<std::string> fired;
    auto slow = clock.startPeriodic(500ms, [&] { fired.push_back("slow@" + std::to_string(clock.now().count())); });
    auto fast = clock.startPeriodic(250ms, [&] { fired.push_back("fast@" + std::to_string(clock.now().count())); });

    clock.advance(249ms);
    EXPECT_TRUE(fired.empty());
    // This brings the clock to 249 + 751 = 1000 ms. At 500 and 1000 both timers are due, and slow
    // goes first because it was started first.
    clock.advance(751ms);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast@250", "slow@500", "fast@500", "fast@750", "slow@1000",
                                               "fast@1000"}));
    EXPECT_EQ(clock.now(), 1000ms);
}

TEST(VirtualClock, AStoppedTimerNeverTicksAgain)
{
    VirtualClock clock;
    int ticks = 0;
    auto timer = clock.startPeriodic(100ms, [&] { ++ticks; });
    // Ticks fall at 100 and 200; the one due at 300 is lost to the reset.
    clock.advance(250ms);
    timer.reset();
    clock.advance(1s);
    EXPECT_EQ(ticks, 2);
}

TEST(VirtualClock, TimersStartedAndStoppedInsideATick)
{
    VirtualClock clock;
    std::vector<std::string> fired;
    std::unique_ptr<TimerService::Timer> later;
    std::unique_ptr<TimerService::Timer> once;
    // A one-shot made of a periodic timer that stops itself, starting another.
    once = clock.startPeriodic(342ms, [&] {
        fired.push_back("once@" + std::to_string(clock.now().count()));
        // Started at 342, this one is due at 592 and 842, and next at 1092, past the end of the
        // advance.
        later = clock.startPeriodic(250ms, [&] { fired.push_back("later@" + std::to_string(clock.now().count())); });
        once.reset();
    });
    clock.advance(1000ms);
    EXPECT_EQ(fired, (std::vector<std::string>{"once@342", "later@592", "later@842"}));
}

TEST(VirtualClock, ATimerWithoutATickJustRuns)
{
    VirtualClock clock;
    int ticks = 0;
    auto idle = clock.startPeriodic(250ms, {});
    auto counted = clock.startPeriodic(250ms, [&] { ++ticks; });
    clock.advance(1s);
    EXPECT_EQ(ticks, 4);
}

} // namespace
