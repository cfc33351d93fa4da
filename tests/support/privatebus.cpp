// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/privatebus.h"

#include <QDeadlineTimer>

// Runs a dbus-daemon as a child process, reads its address from standard output and opens named
// connections to it, which are dropped before the daemon is killed.
PrivateBus::PrivateBus()
{
    // It says on stderr what it cannot change as no user session: not a fault.
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    if (!m_daemon.waitForStarted(30000))
        return;
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // Each pass waits only for what is left of the 30 seconds.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.kill();
    m_daemon.waitForFinished(30000);
}

QDBusConnection PrivateBus::connection()
{
    // Shared by all instances, because Qt keeps connection names per process.
    static int made = 0;
    const QString name = QStringLiteral("private-bus-%1").arg(++made);
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}
