// SPDX-License-Identifier: GPL-3.0-or-later
// A shared scheme: a file that is no whole, sane shared scheme is refused
// and leaves the game folder as it was; one that is comes in whole, its
// scheme naming pictures in its own new folder.

#include "inputfolder.h"
#include "gamefolder/fileerror.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemesharing.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const InputFolder folder(QStringLiteral("ukazka.pikol"), data, size);
    const GameFolder &game = folder.game();
    const QStringList before = folder.entries();
    try {
        const MadeScheme made = addSharedScheme(game, game.filePath(QStringLiteral("ukazka.pikol")));
        const QString ownFolder = QFileInfo(made.fileName).completeBaseName();
        for (const QString &picture : readSchemeFile(game, made.fileName)) {
            const auto found = game.status(game.find(picture), true);
            require(picture.startsWith(ownFolder + QLatin1Char('\\')) && found && S_ISREG(found->st_mode));
        }
    } catch (const FileError &) {
        require(folder.entries() == before);
    }
    return 0;
}
