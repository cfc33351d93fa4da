// SPDX-License-Identifier: GPL-3.0-or-later
// sound.ini: restoring the track never fails, and a name recorded from a
// single item restores unchanged.

#include "inputfolder.h"
#include "itemfile/itemwriter.h"
#include "music/core/trackchoice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const InputFolder folder(TrackChoice::storeFileName, data, size);
    const QString track = TrackChoice::restore(folder.game());
    // Prefix and name joined may hold a quote and what needs quoting
    // together, which no single item can; such a name reads back otherwise.
    if (track.contains(u'"') && ItemWriter::needsQuotes(track))
        return 0;
    TrackChoice::record(folder.game(), track);
    require(TrackChoice::restore(folder.game()) == track);
    return 0;
}
