// SPDX-License-Identifier: GPL-3.0-or-later
// Shares a scheme of the photos named on the command line (six 4000×3000
// JPEG photos from bench/shared-scheme.sh) as one .pikol file, and brings
// that file into a fresh game folder five times; prints the file's size,
// the time to share it, and the time of each import with their median.
//   pikol_bench_shared_scheme SHARED_FILE PHOTO...

#include "schemes/core/schememaking.h"
#include "schemes/core/schemesharing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: pikol_bench_shared_scheme SHARED_FILE PHOTO...\n");
        return 2;
    }
    const QString sharedFile = QFileInfo(arguments[1]).absoluteFilePath();
    QStringList photos;
    for (const QString &photo : arguments.mid(2))
        photos << QFileInfo(photo).absoluteFilePath();

    QTemporaryDir maker;
    const GameFolder makersFolder(maker.path());
    makeScheme(makersFolder, QStringLiteral("Moje"), photos);
    QElapsedTimer shared;
    shared.start();
    shareScheme(makersFolder, QStringLiteral("Moje.schm"), sharedFile);
    std::printf("shared file: %.1f MB, written in %lld ms\n", double(QFileInfo(sharedFile).size()) / (1024 * 1024),
                shared.elapsed());

    std::vector<qint64> imports;
    for (int round = 0; round < 5; ++round) {
        QTemporaryDir gameFolder;
        QElapsedTimer import;
        import.start();
        const MadeScheme made = addSharedScheme(GameFolder(gameFolder.path()), sharedFile);
        imports.push_back(import.elapsed());
        std::printf("import %d: %lld ms (%s)\n", round + 1, imports.back(), qPrintable(made.fileName));
    }
    std::sort(imports.begin(), imports.end());
    std::printf("import median: %lld ms\n", imports[imports.size() / 2]);
    return 0;
}
