// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/socketgame.h"

#include <QDir>
#include <QLocalSocket>

#include <algorithm>
#include <climits>

namespace {

// What the game writes back once it keeps a request.
const char taken = 'k';

// Milliseconds to wait: those left before the deadline, and no more than
// `most` where that is given.
int waitTime(const QDeadlineTimer &deadline, int most = -1)
{
    if (deadline.isForever())
        return most;
    const int left = int(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
    return most < 0 ? left : std::min(left, most);
}

} // namespace

SocketGame::SocketGame(const QString &folder, const QString &socketName, HeldRequests &requests)
    : m_socketPath(QDir(folder).filePath(socketName)),
      m_lock(m_socketPath + QStringLiteral(".lock")),
      m_requests(requests)
{
    // Held as long as the game runs: never taken for stale while its process lives.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { take(*socket); });
        }
    });
}

StartOutcome SocketGame::start(const StartRequest &request, const QDeadlineTimer &deadline)
{
    // A game that is starting holds the lock before it listens, and one that
    // is ending stops listening before its lock goes: either way the lock is
    // asked again, waiting a little for it, until the deadline.
    for (int wait = 0;; wait = 100) {
        if (m_lock.tryLock(waitTime(deadline, wait))) {
            listen();
            return StartOutcome::ThisIsTheGame;
        }
        if (handOver(request, deadline))
            return StartOutcome::HandedOver;
        if (deadline.hasExpired())
            return StartOutcome::NoAnswer;
    }
}

bool SocketGame::handOver(const StartRequest &request, const QDeadlineTimer &deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(waitTime(deadline)))
        return false;
    socket.write(socketMessage(request));
    // A game that ends before it keeps the request closes the socket unanswered.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(waitTime(deadline)))
            return false;
    }
    return socket.read(1) == QByteArray(1, taken);
}

void SocketGame::listen()
{
    // The lock is this game's: a socket file left there is from a game that
    // did not end cleanly. Where none can be made, the game still runs, but
    // later starts find it unanswering.
    QLocalServer::removeServer(m_socketPath);
    m_server.listen(m_socketPath);
}

void SocketGame::take(QLocalSocket &socket)
{
    const ReceivedMessage message = receivedMessage(socket.peek(socket.bytesAvailable()));
    switch (message.state) {
    case ReceivedMessage::State::Incomplete:
        return;
    case ReceivedMessage::State::Refused:
        socket.abort();
        return;
    case ReceivedMessage::State::Whole:
        socket.readAll();
        socket.write(QByteArray(1, taken));
        socket.disconnectFromServer();
        m_requests.keep(message.request);
        return;
    }
}
