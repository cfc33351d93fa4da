// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a game folder from the shipped one, as the installed program fills
// the user's own: `pikol_fill_game_folder SHIPPED FOLDER`.
#include "gamefolder/folderchoice.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHIPPED FOLDER\n", argv[0]);
        return 2;
    }
    const QString error = addMissingGameFiles(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
