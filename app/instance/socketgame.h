// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/heldrequests.h"
#include "app/instance/localsocket.h"
#include "app/instance/startoutcome.h"
#include "app/instance/startrequest.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QObject>

#include <map>
#include <memory>

// Where there is no session bus the game of a folder holds a lock file in a
// folder of the user's own and listens on a local socket beside it, open to
// the user only; a later start that finds the lock held hands its request
// through the socket. The lock outlives no process, so a game that ended
// however it ended leaves the folder to the next start.
class SocketGame : public QObject
{
    Q_OBJECT
public:
    SocketGame(const QString &folder, const QString &socketName, HeldRequests &requests);

    StartOutcome start(const StartRequest &request, const QDeadlineTimer &deadline);

private:
    // A later start's connection, and what it has sent so far.
    struct Caller
    {
        std::unique_ptr<LocalConnection> connection;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };

    bool handOver(const StartRequest &request, const QDeadlineTimer &deadline) const;
    void answer(std::unique_ptr<LocalConnection> connection);
    void take(Caller &caller);
    void hangUp(Caller &caller);

    QString m_socketPath;
    QLockFile m_lock;
    LocalServer m_server;
    std::map<const LocalConnection *, Caller> m_callers;
    HeldRequests &m_requests;
};
