// SPDX-License-Identifier: GPL-3.0-or-later
// The names the scheme maker accepts: a name as the dialog hands it on, once
// accepted, makes a scheme file and a folder of that name directly in the
// game folder, the scheme reads back under that name and names its copied
// picture; the name offered for a folder of pictures holds nothing a name
// may not.

#include "inputfolder.h"
#include "gamefolder/stalesaves.h"
#include "schemes/core/picturesinuse.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemename.h"

#include <QBuffer>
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
        && !name.startsWith(u'.') && !name.endsWith(u'.') && !isUnfinishedSave(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QByteArray pictureBytes = picture();
    const InputFolder folder(pictureName, reinterpret_cast<const std::uint8_t *>(pictureBytes.constData()),
                             std::size_t(pictureBytes.size()));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const GameFolder &game = folder.game();
    const QString offered = proposedSchemeName(game, text);
    require(offered.isEmpty() || mayBeOffered(offered));

    const QString name = text.trimmed();
    if (schemeNameRefusal(name))
        return 0;
    const MadeScheme made = makeScheme(game, name, {game.filePath(pictureName)});
    require(made.fileName == name + schemeFileSuffix);
    const QStringList entries = folder.entries();
    require(entries.size() == 3 && entries.contains(made.fileName) && entries.contains(name));
    const auto scheme = game.status(made.fileName);
    require(scheme && S_ISREG(scheme->st_mode) && game.isFolder(name));
    require(QFileInfo(made.fileName).completeBaseName() == name);

    const QString ownFolder = QFileInfo(game.filePath(ownPictureFolder(game, made.fileName))).canonicalFilePath();
    require(!ownFolder.isEmpty() && ownFolder == QFileInfo(game.filePath(name)).canonicalFilePath());
    const QString copy = QFileInfo(game.filePath(name + QLatin1Char('/') + pictureName)).canonicalFilePath();
    for (const QString &face : readSchemeFile(game, made.fileName))
        require(pictureFile(game, face) == copy);
    return 0;
}
