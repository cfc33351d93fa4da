// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

// A session bus of the test's own, as a desktop session has one: a
// dbus-daemon started for it and ended with it.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Empty where no dbus-daemon could be started.
    QString address() const { return m_address; }
    // A connection of its own, as another process would have one.
    QDBusConnection connection();

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};
