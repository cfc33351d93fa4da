#include "platform/picturedecoder.h"

#include "platform/localpath.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PictureError::PictureError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
    , m_fileName(fileName)
{
}

QImage decodePicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    // Opening without blocking: a FIFO opens at once and is then refused,
    // instead of waiting for a writer that never comes.
    const int fd = ::open(QFile::encodeName(localFileName(fileName)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw PictureError(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw PictureError(fileName, QStringLiteral("not a regular file"));
    if (status.st_size > maxPictureFileSize)
        throw PictureError(fileName, QStringLiteral("larger than %1 bytes").arg(maxPictureFileSize));
    QImageReader reader(&file);
    QImage picture = reader.read();
    if (picture.isNull())
        throw PictureError(fileName, reader.errorString());
    return picture;
}
