// SPDX-License-Identifier: GPL-3.0-or-later
// A shared scheme: a file that is no whole, sane shared scheme is refused
// and leaves the game folder as it was; one that is comes in whole, its
// scheme naming pictures in its own new folder.

#include "inputfolder.h"
#include "gamefolder/fileerror.h"
#include "gamefolder/filenames.h"
#include "schemes/core/schemefile.h"
#include "schemes/core/schemesharing.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The folder is the fuzzer's for every input: what one brought in goes.
void removeAllButTheInput()
{
    for (const QFileInfo &entry : QDir().entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const InputFolder folder(QStringLiteral("ukazka.pikol"), data, size);
    const QStringList before = QDir().entryList(everything);
    try {
        const MadeScheme made = addSharedScheme(QStringLiteral("ukazka.pikol"));
        const QString ownFolder = QFileInfo(made.fileName).completeBaseName();
        for (const QString &picture : readSchemeFile(made.fileName))
            require(picture.startsWith(ownFolder + QLatin1Char('\\')) && QFileInfo(findGameFile(picture)).isFile());
    } catch (const FileError &) {
        require(QDir().entryList(everything) == before);
    }
    removeAllButTheInput();
    return 0;
}
