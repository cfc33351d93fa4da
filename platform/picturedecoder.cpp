#include "platform/picturedecoder.h"

#include "platform/localpath.h"

#include <QImageReader>

PictureError::PictureError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QStringLiteral(": ") + reason).toStdString())
    , m_fileName(fileName)
{
}

QImage decodePicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    QImageReader reader(localFileName(fileName));
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        throw PictureError(fileName, reader.errorString());
    return picture;
}
