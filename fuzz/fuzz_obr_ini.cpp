// SPDX-License-Identifier: GPL-3.0-or-later
// Obr.ini: restoring the active scheme never fails, and the names it gives
// are stored and restored unchanged.

#include "inputfolder.h"
#include "schemes/core/activescheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const InputFolder folder(ActiveScheme::storeFileName, data, size);
    ActiveScheme scheme(folder.game());
    scheme.restore();
    SchemeNames names;
    for (int face = 1; face <= schemeFaceCount; ++face)
        names[std::size_t(face - 1)] = scheme.face(face);

    scheme.makeActive(names);
    ActiveScheme restored(folder.game());
    restored.restore();
    for (int face = 1; face <= schemeFaceCount; ++face)
        require(restored.face(face) == names[std::size_t(face - 1)]);
    return 0;
}
