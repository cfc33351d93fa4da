// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturedecoder.h"

#include "platform/localpath.h"
#include "platform/regularfile.h"

#include <QDateTime>
#include <QImageReader>

#include <list>
#include <sys/stat.h>

namespace {

// Which state of which file a picture was decoded from.
struct FileStamp
{
    dev_t device;
    ino_t inode;
    off_t size;
    qint64 modifiedNs;

    explicit FileStamp(const struct stat &status)
        : device(status.st_dev)
        , inode(status.st_ino)
        , size(status.st_size)
        , modifiedNs(qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec)
    {
    }
    bool operator==(const FileStamp &) const = default;
};

struct CachedPicture
{
    QString fileName;
    QSize scaledTo;
    FileStamp stamp;
    qint64 decodedNs;
    QImage picture;
};

// The last few pictures decoded, most recent first. A file written within
// this long of when it was decoded may change again without its stamp
// changing (file times are coarse), so its picture is decoded afresh. A time
// further ahead (a clock or time zone set otherwise where the file was made)
// is settled all the same: writing the file again would set it to now.
class PictureCache
{
public:
    const QImage *find(const QString &fileName, QSize scaledTo, const FileStamp &stamp)
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->fileName != fileName || entry->scaledTo != scaledTo)
                continue;
            if (entry->stamp != stamp || qAbs(entry->decodedNs - stamp.modifiedNs) < settledNs)
                return nullptr;
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return &m_entries.front().picture;
        }
        return nullptr;
    }

    void keep(CachedPicture picture)
    {
        m_entries.remove_if([&](const CachedPicture &entry) {
            return entry.fileName == picture.fileName && entry.scaledTo == picture.scaledTo;
        });
        if (picture.picture.sizeInBytes() > budgetBytes)
            return;
        m_entries.push_front(std::move(picture));
        qsizetype bytes = 0;
        qsizetype count = 0;
        for (auto entry = m_entries.begin(); entry != m_entries.end();) {
            bytes += entry->picture.sizeInBytes();
            if (++count > maxEntries || bytes > budgetBytes)
                entry = m_entries.erase(entry);
            else
                ++entry;
        }
    }

private:
    static constexpr qint64 settledNs = 2'000'000'000;
    static constexpr qsizetype maxEntries = 24;
    static constexpr qsizetype budgetBytes = 24 * 1024 * 1024;
    std::list<CachedPicture> m_entries;
};

PictureCache &cache()
{
    static PictureCache pictures;
    return pictures;
}

} // namespace

PictureError::PictureError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
{
}

QImage decodePicture(const QString &fileName, QSize scaledTo)
{
    if (fileName.isEmpty())
        return {};
    const QString local = findGameFile(fileName);
    RegularFile opened(local, gameFileSizeLimit);
    if (!opened.refusal().isEmpty())
        throw PictureError(fileName, opened.refusal());
    const FileStamp stamp(opened.status());
    if (scaledTo.isEmpty())
        scaledTo = QSize();
    if (const QImage *cached = cache().find(local, scaledTo, stamp))
        return *cached;
    QImageReader reader(&opened.file());
    if (scaledTo.isValid())
        reader.setScaledSize(scaledTo);
    QImage picture = reader.read();
    if (picture.isNull())
        throw PictureError(fileName, reader.errorString());
    cache().keep({local, scaledTo, stamp, QDateTime::currentMSecsSinceEpoch() * 1'000'000, picture});
    return picture;
}
