// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The code under test works as the program does, in a game folder: it reads
// and writes names relative to the current folder and saves only inside it.
// Each input runs in a folder of the fuzzer's own, current only while the
// input runs: between inputs the process is back in the folder it was
// started in, where libFuzzer reads and writes its corpus folders.
class InputFolder
{
public:
    // Enters the folder, empty, and writes the input to the file of that name there.
    InputFolder(const QString &fileName, const std::uint8_t *data, std::size_t size);
    // Goes back to the folder the fuzzer was started in.
    ~InputFolder();
    InputFolder(const InputFolder &) = delete;
    InputFolder &operator=(const InputFolder &) = delete;
};

// A property that failed: libFuzzer keeps the input that made it fail.
void require(bool holds);
