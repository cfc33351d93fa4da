#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>

class PictureError : public std::runtime_error
{
public:
    PictureError(const QString &fileName, const QString &reason);
    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

// Larger picture files are refused unread.
inline constexpr qint64 maxPictureFileSize = 64 * 1024 * 1024;

// Decodes a picture file afresh on every call (no cache), recognising the
// format by content. An empty name gives an empty (null) picture; a file that
// is missing, not a regular file, too large or not a picture throws
// PictureError.
QImage decodePicture(const QString &fileName);
