// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturefile.h"

#include "gamefolder/gunzip.h"
#include "gamefolder/svgcontent.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

// What the window thread decodes itself; anything larger goes to the
// worker. On a busy two-core machine half a megapixel took 9 to 10 ms to
// decode and a 32 KB drawing 3 to 12 ms, so even the gallery's six stay
// well within the tenth of a second a click may take. A drawing is read
// whole even for its size, so only its file's size counts.
constexpr qint64 cheapFileBytes = 256 * 1024;
constexpr qint64 cheapDrawingBytes = 32 * 1024;
constexpr qint64 cheapPixels = 500'000;

bool isDrawing(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

qint64 pixelsOf(QSize size)
{
    return qint64(size.width()) * size.height();
}

// Qt refuses a raster picture that would take more than this once decoded;
// a drawing is held to it at the size it declares, whatever size it is drawn at.
bool withinAllocationLimit(QSize size)
{
    return pixelsOf(size) * 4 <= qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

// Qt's WebP reader (since Qt 6.8) peeks at the first 40 bytes, the size of
// libwebp's record of a picture's features, and refuses a shorter file; one
// flat colour stored losslessly takes fewer. The decoder reads no further
// than the RIFF size at the file's start, so zeros after it make up the
// difference and change nothing.
constexpr qsizetype webpReaderPeek = 40;

QByteArray readableWebp(QByteArray bytes)
{
    if (bytes.size() < webpReaderPeek)
        bytes.resize(webpReaderPeek, '\0');
    return bytes;
}

// A picture's name mostly tells its format. Asking that format's reader
// first spares loading every image plugin to look at the picture; only what
// it cannot read is recognised by content.
QByteArray formatOf(QByteArray bytes, const QString &found)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader named(&buffer, QFileInfo(found).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    if (named.canRead())
        return named.format();
    buffer.seek(0);
    return QImageReader::imageFormat(&buffer);
}

// The checked bytes of a picture and a reader over them. A gzipped drawing
// is unpacked here, so the bytes checked are those drawn.
class CheckedPicture
{
public:
    CheckedPicture(const QByteArray &bytes, const QString &fileName, const QString &found)
        : m_bytes(bytes)
        , m_format(formatOf(bytes, found))
    {
        if (m_format.isEmpty())
            throw PictureError(fileName, QStringLiteral("no picture"));
        if (m_format == "svgz") {
            std::optional<QByteArray> plain = gunzip(m_bytes, gameFileSizeLimit);
            if (!plain)
                throw PictureError(fileName, QStringLiteral("a damaged gzipped drawing"));
            m_bytes = *std::move(plain);
            m_format = "svg";
        }
        if (m_format == "webp")
            m_bytes = readableWebp(std::move(m_bytes));
        if (m_format == "svg") {
            if (const QString refusal = svgRefusal(m_bytes); !refusal.isEmpty())
                throw PictureError(fileName, refusal);
        }
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setFormat(m_format);
        m_reader.setAutoDetectImageFormat(false);
        m_reader.setAutoTransform(true);
    }

    QImageReader &reader() { return m_reader; }
    bool isDrawing() const { return ::isDrawing(m_format); }

private:
    QByteArray m_bytes;
    QByteArray m_format;
    QBuffer m_buffer;
    QImageReader m_reader;
};

// The size a picture declares, refused when no picture shown could need it.
QSize declaredSize(CheckedPicture &checked, const QString &fileName)
{
    const QSize declared = checked.reader().size();
    if (pixelsOf(declared) > declaredPixelLimit)
        throw PictureError(fileName, QStringLiteral("declares more pixels than any picture shown"));
    if (checked.isDrawing() && !withinAllocationLimit(declared))
        throw PictureError(fileName, QStringLiteral("declares a size too large to draw"));
    return declared;
}

} // namespace

PictureError::PictureError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
{
}

PictureFile::PictureFile(const GameFolder &folder, const QString &fileName)
    : m_fileName(fileName)
    , m_found(folder.find(fileName))
    , m_cacheName(folder.filePath(m_found))
    , m_opened(folder, m_found, gameFileSizeLimit)
{
    if (!m_opened.refusal().isEmpty())
        throw PictureError(fileName, m_opened.refusal());
}

const QByteArray &PictureFile::bytes()
{
    if (!m_bytes) {
        m_bytes = m_opened.readAll();
        if (!m_bytes)
            throw PictureError(m_fileName, QStringLiteral("cannot be read whole"));
    }
    return *m_bytes;
}

bool PictureFile::isCheapToDecode()
{
    if (m_opened.status().st_size > cheapFileBytes)
        return false;
    const QByteArray format = formatOf(bytes(), m_found);
    // A few kilobytes of gzip may unpack to megabytes of drawing.
    if (format == "svgz")
        return false;
    if (format == "svg")
        return m_bytes->size() <= cheapDrawingBytes;
    QByteArray header = *m_bytes;
    QBuffer buffer(&header);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return pixelsOf(reader.size()) <= cheapPixels;
}

void PictureFile::check()
{
    if (isCheapToDecode()) {
        decode(QSize(32, 32), 1);
        return;
    }
    CheckedPicture checked(bytes(), m_fileName, m_found);
    // Only drawing it tells a drawing's size; its content is checked.
    if (checked.isDrawing())
        return;
    if (!declaredSize(checked, m_fileName).isValid())
        throw PictureError(m_fileName, QStringLiteral("no picture"));
}

QImage PictureFile::decode(QSize scaledTo, qreal devicePixelRatio)
{
    CheckedPicture checked(bytes(), m_fileName, m_found);
    QImageReader &reader = checked.reader();
    const QSize declared = declaredSize(checked, m_fileName);
    const bool drawing = checked.isDrawing();
    // A drawing at its natural size is drawn for the screen's density, so it
    // stays sharp and still lays out at the size it declares.
    const bool drawnForScreen = drawing && !scaledTo.isValid() && declared.isValid();
    const QSize size = drawnForScreen ? declared * devicePixelRatio : scaledTo;
    // The reader scales before it turns a picture upright.
    if (size.isValid())
        reader.setScaledSize(reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                                 ? size.transposed()
                                 : size);
    QImage picture = reader.read();
    if (picture.isNull())
        throw PictureError(m_fileName, reader.errorString());
    if (drawnForScreen)
        picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QImage cachedOrDecoded(PictureFile &file, const PictureKey &key, qreal devicePixelRatio)
{
    if (const QImage *cached = pictureCache().find(key, file.stamp()))
        return *cached;
    QImage picture = file.decode(key.scaledTo, devicePixelRatio);
    pictureCache().keep({key, file.stamp(), decodingTimeNs(), picture});
    return picture;
}
