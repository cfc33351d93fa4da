// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timerservice.h"

#include <QTimer>

namespace {

class QtPeriodicTimer : public TimerService::Timer
{
public:
    QtPeriodicTimer(std::chrono::milliseconds period, TimerService::Tick tick)
    {
        if (tick)
            QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
        // Qt's default, a coarse timer, may tick up to 5 % early; a precise
        // one never ticks before its period is up.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(period);
    }

private:
    // Owned by value: destroying this object stops the timer and drops its connection.
    QTimer m_timer;
};

} // namespace

std::unique_ptr<TimerService::Timer> RealTimerService::startPeriodic(std::chrono::milliseconds period,
                                                                     Tick tick)
{
    return std::make_unique<QtPeriodicTimer>(period, std::move(tick));
}
