// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <list>

#include <sys/stat.h>

// Which state of which file a picture was decoded from.
struct FileStamp
{
    dev_t device;
    ino_t inode;
    off_t size;
    qint64 modifiedNs;

    explicit FileStamp(const struct stat &status);
    bool operator==(const FileStamp &) const = default;
};

// What a picture was asked for as: the file, and the size it is drawn at.
struct PictureKey
{
    QString fileName;
    QSize scaledTo;
    qreal devicePixelRatio;

    // A size of nothing means the natural size; the density matters only there.
    PictureKey(const QString &found, QSize scaledTo, qreal devicePixelRatio);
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
// Used from the window thread only.
class PictureCache
{
public:
    const QImage *find(const PictureKey &key, const FileStamp &stamp);
    void keep(CachedPicture picture);

private:
    static constexpr qint64 settledNs = 2'000'000'000;
    static constexpr qsizetype maxEntries = 24;
    static constexpr qsizetype budgetBytes = 24 * 1024 * 1024;
    std::list<CachedPicture> m_entries;
};

PictureCache &pictureCache();

// Now, as a picture's decoding time.
qint64 decodingTimeNs();
