// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/instance/heldrequests.h"
#include "app/instance/startoutcome.h"
#include "app/instance/startrequest.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class QLocalSocket;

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
    bool handOver(const StartRequest &request, const QDeadlineTimer &deadline) const;
    void listen();
    void take(QLocalSocket &socket);

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
    HeldRequests &m_requests;
};
