// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timerservice.h"

#include <cstdint>
#include <map>
#include <vector>

// A timer service on a clock that moves only when told. advance() fires every
// tick that falls due, in time order; ticks due at the same moment fire in
// the order their timers were started. Timers may be started and stopped from
// inside a tick. The clock must outlive its timers.
class VirtualClock : public TimerService
{
public:
    std::unique_ptr<Timer> startPeriodic(std::chrono::milliseconds period, Tick tick) override;

    void advance(std::chrono::milliseconds span);
    std::chrono::milliseconds now() const { return m_now; }
    // The periods of the timers running now, in the order they were started.
    std::vector<std::chrono::milliseconds> periods() const;

private:
    struct Entry
    {
        std::chrono::milliseconds period;
        std::chrono::milliseconds due;
        Tick tick;
    };
    class Handle;

    // Keyed by start order, so the first of equal due times is the earliest started.
    std::map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_nextId = 0;
    std::chrono::milliseconds m_now{0};
};
