// SPDX-License-Identifier: GPL-3.0-or-later
// The names the scheme maker accepts: a name as the dialog hands it on, once
// accepted, makes a scheme file and a folder of that name directly in the
// game folder, the scheme reads back under that name and names its copied
// picture; the name offered for a folder of pictures holds nothing a name
// may not.

#include "inputfolder.h"
#include "schemes/core/picturesinuse.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemename.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace {

const QString pictureName = QStringLiteral("kostka.png");

QByteArray picture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    require(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    return bytes;
}

bool mayBeOffered(const QString &name)
{
    return name == name.trimmed() && std::none_of(name.begin(), name.end(), isForbiddenInNames)
        && !name.startsWith(u'.') && !name.endsWith(u'.');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QByteArray pictureBytes = picture();
    const InputFolder folder(pictureName, reinterpret_cast<const std::uint8_t *>(pictureBytes.constData()),
                             std::size_t(pictureBytes.size()));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString offered = proposedSchemeName(text);
    require(offered.isEmpty() || mayBeOffered(offered));

    const QString name = text.trimmed();
    if (schemeNameRefusal(name))
        return 0;
    const MadeScheme made = makeScheme(name, {QFileInfo(pictureName).absoluteFilePath()});
    require(made.fileName == name + schemeFileSuffix);
    const QStringList entries = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    require(entries.size() == 3 && entries.contains(made.fileName) && entries.contains(name));
    require(QFileInfo(made.fileName).isFile() && QFileInfo(name).isDir());
    require(QFileInfo(made.fileName).completeBaseName() == name);

    const QString ownFolder = QFileInfo(ownPictureFolder(made.fileName)).canonicalFilePath();
    require(!ownFolder.isEmpty() && ownFolder == QFileInfo(name).canonicalFilePath());
    const QString copy = QFileInfo(name + QLatin1Char('/') + pictureName).canonicalFilePath();
    for (const QString &face : readSchemeFile(made.fileName))
        require(pictureFile(face) == copy);
    return 0;
}
