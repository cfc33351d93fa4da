// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturecache.h"

#include <QDateTime>

// Keeps decoded pictures in a list ordered by last use. A caller asks find() first, which answers
// only while the file's stamp matches, and passes a fresh decode to keep(), which trims by count
// and bytes. pictureCache() gives the one shared list.
FileStamp::FileStamp(const struct stat &status)
    : device(status.st_dev)
    , inode(status.st_ino)
    , size(status.st_size)
    , modifiedNs(qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec)
{
}

// scaledTo is declared, and so set, before devicePixelRatio, which reads it. A scaled picture thus
// shares one entry at ratios 1 and 2.
PictureKey::PictureKey(const QString &found, QSize scaledTo, qreal devicePixelRatio)
    : fileName(found)
    , scaledTo(scaledTo.isEmpty() ? QSize() : scaledTo)
    , devicePixelRatio(this->scaledTo.isValid() ? 1.0 : devicePixelRatio)
{
}

const QImage *PictureCache::find(const PictureKey &key, const FileStamp &stamp)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->key != key)
            continue;
        // Decoding 1.5 s after the file's time is too close, 3 s is settled. A refused entry stays
        // until keep() replaces it.
        if (entry->stamp != stamp || qAbs(entry->decodedNs - stamp.modifiedNs) < settledNs)
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, entry);
        return &m_entries.front().picture;
    }
    return nullptr;
}

void PictureCache::keep(CachedPicture picture)
{
    m_entries.remove_if([&](const CachedPicture &entry) { return entry.key == picture.key; });
    if (picture.picture.sizeInBytes() > budgetBytes)
        return;
    m_entries.push_front(std::move(picture));
    qsizetype bytes = 0;
    qsizetype count = 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        bytes += entry->picture.sizeInBytes();
        // A dropped entry's bytes stay counted, so once the budget is passed all older ones go
        // too.
        if (++count > maxEntries || bytes > budgetBytes)
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
}

PictureCache &pictureCache()
{
    static PictureCache pictures;
    return pictures;
}

qint64 decodingTimeNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}
