// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>

// A file whose opening the test holds up: a write lease on it makes whoever
// opens it, this process included, wait in `open` until the lease is given
// up, when this object goes (or the system's lease-break time, 45 s, is up).
// The file must exist and belong to the test's user. Where the system allows
// no leases (fs.leases-enable off, some file systems, some containers) the
// file is not held, and refusal() says why, so the test can skip.
class HeldFile
{
public:
    explicit HeldFile(const QString &fileName);
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // Whether the lease was granted.
    bool isHeld() const;
    // Why not, when it was not.
    const QString &refusal() const { return m_refusal; }
    // Waits at most `limit` for someone to try to open the file, and says
    // whether someone did: that one now waits.
    bool waitUntilOpened(std::chrono::milliseconds limit) const;

private:
    int m_file = -1;
    bool m_held = false;
    QString m_refusal;
};
