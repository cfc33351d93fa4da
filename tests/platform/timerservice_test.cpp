// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timerservice.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

// A tick never comes before its period is up, as the splash's 342 ms and
// the reels' pace are designed; later is what a busy machine makes of it.
// Timers started a few milliseconds apart meet the event loop's wake-ups at
// every alignment.
TEST(RealTimers, NoTickComesBeforeItsPeriodIsUp)
{
    RealTimerService timers;
    struct Started
    {
        std::chrono::milliseconds period;
        QElapsedTimer since;
        qint64 firstTick = -1;
        std::unique_ptr<TimerService::Timer> timer;
    };
    std::vector<Started> started(24);
    for (std::size_t i = 0; i < started.size(); ++i) {
        Started &one = started[i];
        one.period = std::vector{250ms, 342ms, 500ms}[i % 3];
        one.since.start();
        one.timer = timers.startPeriodic(one.period, [&one] {
            if (one.firstTick < 0)
                one.firstTick = one.since.nsecsElapsed();
        });
        QTest::qWait(3);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(started.begin(), started.end(), [](const Started &one) { return one.firstTick >= 0; });
    }, 60'000));
    for (const Started &one : started) {
        EXPECT_GE(one.firstTick, std::chrono::nanoseconds(one.period).count())
            << "a timer of " << one.period.count() << " ms";
    }
}

} // namespace
