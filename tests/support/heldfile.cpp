// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/heldfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The kernel tells the lease holder of an open by SIGIO, on whichever thread
// of the process; the handler passes it on through a pipe.
int signalled[2] = {-1, -1};

void passOn(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalled[1], &byte, 1);
}

} // namespace

HeldFile::HeldFile(const QString &fileName)
{
    const auto refused = [this](const char *step) {
        m_refusal = QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    };
    if (signalled[0] < 0 && ::pipe2(signalled, O_CLOEXEC | O_NONBLOCK) != 0) {
        refused("pipe");
        return;
    }
    struct sigaction action = {};
    action.sa_handler = passOn;
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGIO, &action, nullptr);
    m_file = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CLOEXEC);
    m_held = m_file >= 0 && ::fcntl(m_file, F_SETLEASE, F_WRLCK) == 0;
    if (!m_held)
        refused(m_file < 0 ? "open" : "a write lease");
}

HeldFile::~HeldFile()
{
    if (m_held)
        ::fcntl(m_file, F_SETLEASE, F_UNLCK);
    if (m_file >= 0)
        ::close(m_file);
}

bool HeldFile::isHeld() const
{
    return m_held;
}

bool HeldFile::waitUntilOpened(std::chrono::milliseconds limit) const
{
    if (!m_held)
        return false;
    // The signal itself may break into the wait, which then goes on.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{signalled[0], POLLIN, 0};
        const int result = ::poll(&ready, 1, int(std::max(left.count(), 0L)));
        if (result >= 0 || errno != EINTR)
            return result == 1;
    }
}
