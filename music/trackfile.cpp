// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/trackfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QByteArray> readTrackFile(const QString &fileName)
{
    // Non-blocking, so a FIFO without a writer opens at once and is refused below.
    const Descriptor file(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;
    struct stat status{};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > trackSizeLimit)
        return std::nullopt;
    // Read up to one byte past the limit, so a file that grows meanwhile is refused too.
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    char overflow;
    for (;;) {
        char *into = filled < bytes.size() ? bytes.data() + filled : &overflow;
        const qsizetype room = filled < bytes.size() ? bytes.size() - filled : 1;
        const ssize_t got = ::read(file.get(), into, size_t(room));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        if (into == &overflow)
            return std::nullopt;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}
