// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Local (Unix domain) sockets made with the system's own calls: Qt's are in
// QtNetwork, which Debian 13 links with libproxy, curl, GnuTLS and Kerberos,
// some 8 ms of the program's start before its first window for a socket
// that only a start without a session bus uses.

// A connection, closed with it.
class LocalConnection
{
public:
    explicit LocalConnection(int descriptor);
    ~LocalConnection();
    LocalConnection(const LocalConnection &) = delete;
    LocalConnection &operator=(const LocalConnection &) = delete;

    int descriptor() const { return m_descriptor; }
    // Appends what has arrived without waiting; false once the other end
    // has closed the connection (or it failed).
    bool readAvailable(QByteArray &into);
    // Writes all of bytes, waiting for room no longer than the deadline.
    bool writeAll(const QByteArray &bytes, const QDeadlineTimer &deadline);
    // Waits, no longer than the deadline, for bytes or the other end's close.
    bool waitForReadable(const QDeadlineTimer &deadline);

private:
    int m_descriptor;
};

// Connects to the socket at path, retrying while its queue is full, until
// the deadline; none where nothing listens there.
std::unique_ptr<LocalConnection> connectToLocalSocket(const QString &path, const QDeadlineTimer &deadline);

// Listens on a socket at a path, open to the user only; each connection is
// handed to the receiver as it comes, in the event loop.
class LocalServer : public QObject
{
    Q_OBJECT
public:
    using Receiver = std::function<void(std::unique_ptr<LocalConnection>)>;
    explicit LocalServer(Receiver receiver);
    ~LocalServer() override;

    // Replaces whatever is at path (a socket a game left behind); false
    // where no socket can be made there.
    bool listen(const QString &path);

private:
    void acceptWaiting();

    Receiver m_receiver;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
