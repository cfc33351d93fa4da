// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/svgcontent.h"

#include "gamefolder/gunzip.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// A drawing in a drawing in a drawing is as deep as any drawing program goes.
constexpr int maxNesting = 3;
// What a gzipped drawing inside a data: URI may unpack to.
constexpr qsizetype nestedSizeLimit = 64 * 1024 * 1024;

// Qt's SVG reader does not process namespaces: it knows elements and
// attributes by their written names, so any prefix counts.
QStringView localName(QStringView qualified)
{
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1);
}

// An entity (general or parameter) whose text is an outside file. The DTD's
// own external subset (the DOCTYPE's SYSTEM or PUBLIC name, as Illustrator
// writes it) is never read by Qt's XML reader and may stand.
bool declaresOutsideEntity(const QXmlStreamReader &xml)
{
    static const QRegularExpression outsideEntity(QStringLiteral(R"(<!ENTITY\s+(%\s+)?[^\s"']+\s+(SYSTEM|PUBLIC)\b)"));
    for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return true;
    }
    return outsideEntity.match(xml.text()).hasMatch();
}

QString refusal(const QByteArray &svg, int nesting);

// Qt decodes from a data: URI whatever follows its last "base64,", and reads
// it as a drawing when it looks like one; nothing else in it is opened.
QString dataUriRefusal(QStringView uri, int nesting)
{
    const qsizetype start = uri.lastIndexOf(QLatin1String("base64,"));
    if (start < 0)
        return {};
    QByteArray data = QByteArray::fromBase64(uri.mid(start + 7).toLatin1());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "svg" && format != "svgz")
        return {};
    if (nesting >= maxNesting)
        return QStringLiteral("nests drawings too deep");
    if (!looksGzipped(data))
        return refusal(data, nesting + 1);
    const std::optional<QByteArray> plain = gunzip(data, nestedSizeLimit);
    return plain ? refusal(*plain, nesting + 1) : QStringLiteral("holds a damaged gzipped drawing");
}

QString imageRefusal(const QXmlStreamAttributes &attributes, int nesting)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (localName(attribute.qualifiedName()) != QLatin1String("href"))
            continue;
        // Qt takes the name exactly as written: " data:" is a file name.
        const QStringView target = attribute.value();
        if (!target.startsWith(QLatin1String("data:")))
            return QStringLiteral("names a file: %1").arg(target.left(200));
        if (const QString nested = dataUriRefusal(target, nesting); !nested.isEmpty())
            return nested;
    }
    return {};
}

QString refusal(const QByteArray &svg, int nesting)
{
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (declaresOutsideEntity(xml))
                return QStringLiteral("declares an entity from an outside file");
            break;
        case QXmlStreamReader::StartElement:
            if (localName(xml.qualifiedName()).compare(QLatin1String("image"), Qt::CaseInsensitive) == 0) {
                if (const QString image = imageRefusal(xml.attributes(), nesting); !image.isEmpty())
                    return image;
            }
            break;
        default:
            break;
        }
    }
    // What could not be read cannot be vouched for.
    if (xml.hasError())
        return QStringLiteral("is no well-formed drawing: %1").arg(xml.errorString());
    return {};
}

} // namespace

QString svgRefusal(const QByteArray &svg)
{
    return refusal(svg, 0);
}
