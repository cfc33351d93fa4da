// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/localsocket.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Milliseconds poll waits: those left before the deadline, -1 for none.
int pollTime(const QDeadlineTimer &deadline)
{
    if (deadline.isForever())
        return -1;
    // The lower bound matters: a negative number would make poll wait without end, while 0 for a
    // passed deadline only looks once.
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
}

// True also when poll reports an error or a hangup, which the caller's next read or write then
// meets. After a signal the time is worked out again from the deadline, so interruptions do not
// lengthen the wait.
bool waitFor(int descriptor, short events, const QDeadlineTimer &deadline)
{
    pollfd watched{descriptor, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, pollTime(deadline));
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return false;
    }
}

// The socket address of path; false where the path is too long for one.
bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    // One byte stays free for the closing zero, which the cleared address already holds: with the
    // 108 bytes Linux gives sun_path, a name of 107 fits and one of 108 is refused.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

int newSocket()
{
    // Non-blocking, because the read and accept loops here run until the system reports EAGAIN;
    // close-on-exec keeps the socket out of programs the game starts.
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

} // namespace

LocalConnection::LocalConnection(int descriptor)
    : m_descriptor(descriptor)
{
}

LocalConnection::~LocalConnection()
{
    ::close(m_descriptor);
}

// Bytes that came before the close are already in `into` when this returns false, so a caller has
// to look at them as well as at the result.
bool LocalConnection::readAvailable(QByteArray &into)
{
    for (;;) {
        char chunk[4096];
        const ssize_t got = ::recv(m_descriptor, chunk, sizeof chunk, 0);
        if (got > 0) {
            into.append(chunk, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// After false, part of the bytes may already have gone out, so the same message cannot simply be
// sent again on this connection.
bool LocalConnection::writeAll(const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error here, where SIGPIPE
        // would by default end the process.
        const ssize_t sent =
            ::send(m_descriptor, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (sent >= 0) {
            written += sent;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(m_descriptor, POLLOUT, deadline))
                return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool LocalConnection::waitForReadable(const QDeadlineTimer &deadline)
{
    return waitFor(m_descriptor, POLLIN, deadline);
}

std::unique_ptr<LocalConnection> connectToLocalSocket(const QString &path, const QDeadlineTimer &deadline)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return nullptr;
    // The connection owns the descriptor from here on, so the early returns below close it.
    auto connection = std::make_unique<LocalConnection>(newSocket());
    if (connection->descriptor() < 0)
        return nullptr;
    // Sleeps 1 to 10 ms between tries: with 3 ms left it sleeps 3, and a deadline of forever,
    // whose remaining time is -1, gives 1. Once the deadline has passed, EAGAIN ends the loop like
    // any other failure.
    for (;;) {
        if (::connect(connection->descriptor(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return connection;
        // A listening game whose queue is full takes the connection later.
        if (errno == EAGAIN && !deadline.hasExpired())
            QThread::msleep(std::min<qint64>(10, std::max<qint64>(1, deadline.remainingTime())));
        else if (errno != EINTR)
            return nullptr;
    }
}

LocalServer::LocalServer(Receiver receiver)
    : m_receiver(std::move(receiver))
{
}

LocalServer::~LocalServer()
{
    // The notifier goes first, as it must not watch a descriptor that is closed.
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool LocalServer::listen(const QString &path)
{
    // Made under a name of its own, closed to others, and then put in
    // place, so that no one else can reach it meanwhile under its name.
    const QString made = path + QStringLiteral(".new");
    sockaddr_un wanted, madeAddress;
    if (m_descriptor >= 0 || !addressOf(path, wanted) || !addressOf(made, madeAddress))
        return false;
    const int descriptor = newSocket();
    if (descriptor < 0)
        return false;
    ::unlink(madeAddress.sun_path);
    // The order counts: nobody can connect before listen, and by then the mode is set. The rename
    // comes last and replaces an old socket file in one step.
    const bool listening =
        ::bind(descriptor, reinterpret_cast<const sockaddr *>(&madeAddress), sizeof madeAddress) == 0 &&
        ::chmod(madeAddress.sun_path, S_IRWXU) == 0 && ::listen(descriptor, SOMAXCONN) == 0 &&
        ::rename(madeAddress.sun_path, wanted.sun_path) == 0;
    if (!listening) {
        ::unlink(madeAddress.sun_path);
        ::close(descriptor);
        return false;
    }
    // Set only on success, so a failed listen can be tried again, while a second one after success
    // is refused above.
    m_descriptor = descriptor;
    m_notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LocalServer::acceptWaiting);
    return true;
}

void LocalServer::acceptWaiting()
{
    // One signal may stand for several waiting connections, so they are accepted until none is
    // left.
    for (;;) {
        const int accepted = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (accepted >= 0)
            m_receiver(std::make_unique<LocalConnection>(accepted));
        else if (errno != EINTR)
            return;
    }
}
