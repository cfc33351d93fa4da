// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/socketgame.h"

#include <QDir>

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
      m_server([this](std::unique_ptr<LocalConnection> connection) { answer(std::move(connection)); }),
      m_requests(requests)
{
    // Held as long as the game runs: never taken for stale while its process lives.
    m_lock.setStaleLockTime(0);
}

StartOutcome SocketGame::start(const StartRequest &request, const QDeadlineTimer &deadline)
{
    // A game that is starting holds the lock before it listens, and one that
    // is ending stops listening before its lock goes: either way the lock is
    // asked again, waiting a little for it, until the deadline.
    for (int wait = 0;; wait = 100) {
        if (m_lock.tryLock(waitTime(deadline, wait))) {
            // The lock is this game's: a socket file there is from a game
            // that did not end cleanly, and is replaced. Where none can be
            // made, the game still runs, but later starts find it unanswering.
            m_server.listen(m_socketPath);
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
    const std::unique_ptr<LocalConnection> connection = connectToLocalSocket(m_socketPath, deadline);
    if (!connection || !connection->writeAll(socketMessage(request), deadline))
        return false;
    // A game that ends before it keeps the request closes the socket unanswered.
    QByteArray reply;
    while (reply.isEmpty()) {
        if (!connection->waitForReadable(deadline) || (!connection->readAvailable(reply) && reply.isEmpty()))
            return false;
    }
    return reply.at(0) == taken;
}

void SocketGame::answer(std::unique_ptr<LocalConnection> connection)
{
    const LocalConnection *key = connection.get();
    Caller &caller = m_callers[key];
    caller.connection = std::move(connection);
    caller.notifier = std::make_unique<QSocketNotifier>(key->descriptor(), QSocketNotifier::Read);
    connect(caller.notifier.get(), &QSocketNotifier::activated, this, [this, key] { take(m_callers.at(key)); });
}

void SocketGame::take(Caller &caller)
{
    const bool open = caller.connection->readAvailable(caller.received);
    const ReceivedMessage message = receivedMessage(caller.received);
    switch (message.state) {
    case ReceivedMessage::State::Incomplete:
        if (!open)
            hangUp(caller);
        return;
    case ReceivedMessage::State::Refused:
        hangUp(caller);
        return;
    case ReceivedMessage::State::Whole:
        // One byte into a connection nothing has been written to yet: it
        // never has to wait for room.
        caller.connection->writeAll(QByteArray(1, taken), QDeadlineTimer(0));
        hangUp(caller);
        m_requests.keep(message.request);
        return;
    }
}

void SocketGame::hangUp(Caller &caller)
{
    // The notifier is in the middle of its signal: it goes once that is done.
    caller.notifier->setEnabled(false);
    caller.notifier.release()->deleteLater();
    m_callers.erase(caller.connection.get());
}
