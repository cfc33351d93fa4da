// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtualclock.h"

#include <algorithm>

// Simulates periodic timers on a clock that advance() moves by hand. Each entry belongs to a
// handle, whose destruction erases it by id and so stops the ticks.
class VirtualClock::Handle : public TimerService::Timer
{
public:
    Handle(VirtualClock &clock, std::uint64_t id)
        : m_clock(clock)
        , m_id(id)
    {
    }
    ~Handle() override { m_clock.m_entries.erase(m_id); }

private:
    VirtualClock &m_clock;
    std::uint64_t m_id;
};

std::unique_ptr<TimerService::Timer> VirtualClock::startPeriodic(std::chrono::milliseconds period,
                                                                 Tick tick)
{
    const std::uint64_t id = m_nextId++;
    m_entries.emplace(id, Entry{period, m_now + period, std::move(tick)});
    return std::make_unique<Handle>(*this, id);
}

void VirtualClock::advance(std::chrono::milliseconds span)
{
    const auto end = m_now + span;
    for (;;) {
        // Searched anew each round, since a tick may start or stop timers.
        const auto next = std::min_element(m_entries.begin(), m_entries.end(),
                                           [](const auto &a, const auto &b) {
                                               return a.second.due < b.second.due;
                                           });
        if (next == m_entries.end() || next->second.due > end)
            break;
        m_now = next->second.due;
        // Moved on before the tick runs, as the entry may be gone afterwards. With a period of 10
        // ms, advance(25) from 0 ticks at 10 and 20, leaves 30 due and ends at 25. A zero period
        // would never get past the end.
        next->second.due += next->second.period;
        // A copy: the tick may stop its own timer.
        const Tick tick = next->second.tick;
        if (tick)
            tick();
    }
    m_now = end;
}

std::vector<std::chrono::milliseconds> VirtualClock::periods() const
{
    std::vector<std::chrono::milliseconds> running;
    for (const auto &[id, entry] : m_entries)
        running.push_back(entry.period);
    return running;
}
