// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <memory>

// The one source of periodic ticks for every window. The program uses the
// real-time service; tests drive a VirtualClock instead, so nothing sleeps.
class TimerService
{
public:
    using Tick = std::function<void()>;

    // A running periodic timer; destroying it stops it for good.
    class Timer
    {
    public:
        virtual ~Timer() = default;
    };

    virtual ~TimerService() = default;

    // Calls tick every period on the user-interface thread, the first time one
    // period from now. An empty tick makes a timer that ticks with no effect.
    virtual std::unique_ptr<Timer> startPeriodic(std::chrono::milliseconds period, Tick tick) = 0;
};

// Ticks in real time through the Qt event loop.
class RealTimerService : public TimerService
{
public:
    std::unique_ptr<Timer> startPeriodic(std::chrono::milliseconds period, Tick tick) override;
};
