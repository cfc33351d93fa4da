// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the six background tracks as Standard MIDI Files into the folder
// given on the command line, each named by its option number ("3.mid"), and
// prints every track's name with the length of one pass in seconds.
// With --passes N the form is played N times over in each file; the track
// renderer uses two passes and keeps the second, whose start carries the
// reverb tail of the first, so the rendered loop has no seam.

#include "arrange.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    int passes = 1;
    int argument = 1;
    if (argc == 4 && std::string(argv[1]) == "--passes") {
        passes = std::atoi(argv[2]);
        argument = 3;
    }
    if (argc != argument + 1 || passes < 1) {
        std::fprintf(stderr, "usage: %s [--passes N] OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[argument];
    try {
        for (const auto &[number, piece] : pieces()) {
            const Arrangement arrangement = arrange(piece, passes);
            const std::string path = folder + "/" + piece.fileName + ".mid";
            if (!arrangement.file.write(path, arrangement.endTick)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s %.6f\n", piece.fileName.c_str(), arrangement.seconds);
        }
    } catch (const CompositionError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
