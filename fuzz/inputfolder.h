// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefolder/gamefolder.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The code under test works as the program does, in a game folder held
// open. Each input runs in a folder of the fuzzer's own, emptied for it; the
// process stays in the folder it was started in, where libFuzzer reads and
// writes its corpus folders and crash files.
class InputFolder
{
public:
    // Empties the folder and writes the input to the file of that name there.
    InputFolder(const QString &fileName, const std::uint8_t *data, std::size_t size);

    const GameFolder &game() const { return m_game; }
    // The names in the folder, to compare it before and after.
    QStringList entries() const;

private:
    GameFolder m_game;
};

// A property that failed: libFuzzer keeps the input that made it fail.
void require(bool holds);
