// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturedecoder.h"

#include "gamefolder/filenames.h"
#include "gamefolder/regularfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <list>
#include <optional>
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

// What a picture was asked for as: the file, and the size it is drawn at.
struct PictureKey
{
    QString fileName;
    QSize scaledTo;
    qreal devicePixelRatio;

    bool operator==(const PictureKey &) const = default;
};

struct CachedPicture
{
    PictureKey key;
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
    const QImage *find(const PictureKey &key, const FileStamp &stamp)
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->key != key)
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
        m_entries.remove_if([&](const CachedPicture &entry) { return entry.key == picture.key; });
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

bool isDrawing(const QImageReader &reader)
{
    return reader.format() == "svg" || reader.format() == "svgz";
}

// Qt refuses a raster picture that would take more than this once decoded;
// a drawing is held to it at the size it declares, whatever size it is drawn at.
bool withinAllocationLimit(QSize size)
{
    return qint64(size.width()) * size.height() * 4 <= qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

QImage readPicture(QFile &file, const QString &fileName, const QString &found, QSize scaledTo,
                   qreal devicePixelRatio)
{
    // A picture's name mostly tells its format. Asking that format's reader
    // first spares loading every image plugin to look at the picture; only
    // what it cannot read is recognised by content.
    std::optional<QImageReader> reader(std::in_place, &file, QFileInfo(found).suffix().toLower().toLatin1());
    reader->setAutoDetectImageFormat(false);
    if (!reader->canRead()) {
        file.seek(0);
        reader.emplace(&file);
    }
    reader->setAutoTransform(true);
    const bool drawing = isDrawing(*reader);
    const QSize declared = drawing ? reader->size() : QSize();
    if (drawing && !withinAllocationLimit(declared))
        throw PictureError(fileName, QStringLiteral("declares a size too large to draw"));
    // A drawing at its natural size is drawn for the screen's density, so it
    // stays sharp and still lays out at the size it declares.
    const bool drawnForScreen = drawing && !scaledTo.isValid() && declared.isValid();
    const QSize size = drawnForScreen ? declared * devicePixelRatio : scaledTo;
    // The reader scales before it turns a picture upright.
    if (size.isValid())
        reader->setScaledSize(reader->transformation().testFlag(QImageIOHandler::TransformationRotate90)
                                  ? size.transposed()
                                  : size);
    QImage picture = reader->read();
    if (picture.isNull())
        throw PictureError(fileName, reader->errorString());
    if (drawnForScreen)
        picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace

PictureError::PictureError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
{
}

QImage decodePicture(const QString &fileName, QSize scaledTo, qreal devicePixelRatio)
{
    if (fileName.isEmpty())
        return {};
    const QString found = findGameFile(fileName);
    RegularFile opened(found, gameFileSizeLimit);
    if (!opened.refusal().isEmpty())
        throw PictureError(fileName, opened.refusal());
    const FileStamp stamp(opened.status());
    if (scaledTo.isEmpty())
        scaledTo = QSize();
    const PictureKey key{found, scaledTo, scaledTo.isValid() ? 1.0 : devicePixelRatio};
    if (const QImage *cached = cache().find(key, stamp))
        return *cached;
    QImage picture = readPicture(opened.file(), fileName, found, scaledTo, devicePixelRatio);
    cache().keep({key, stamp, QDateTime::currentMSecsSinceEpoch() * 1'000'000, picture});
    return picture;
}
