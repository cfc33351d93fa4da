// SPDX-License-Identifier: GPL-3.0-or-later
// A scheme file: reading it never fails but for too few items, and the
// three ways of reading it agree.

#include "inputfolder.h"
#include "gamefolder/fileerror.h"
#include "schemes/core/schemefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const InputFolder folder(QStringLiteral("ukazka.schm"), data, size);
    const QStringList items = readSchemeItems(folder.game(), QStringLiteral("ukazka.schm"));
    require(items.size() <= schemeFaceCount);
    require(previewPictureName(folder.game(), QStringLiteral("ukazka.schm")) == (items.isEmpty() ? QString() : items.last()));
    try {
        const SchemeNames names = readSchemeFile(folder.game(), QStringLiteral("ukazka.schm"));
        require(items.size() == schemeFaceCount);
        for (int face = 0; face < schemeFaceCount; ++face)
            require(names[std::size_t(face)] == items[face]);
    } catch (const FileError &error) {
        require(error.kind() == FileError::Kind::Incomplete && items.size() < schemeFaceCount);
    }
    return 0;
}
