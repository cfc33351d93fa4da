// SPDX-License-Identifier: GPL-3.0-or-later
// How long the event loop goes without answering while a shared scheme comes
// in: six 61 MB BMP pictures of one colour (a file of a few hundred KB), and
// a file whose central directory lists one member two million times. A timer
// asks every 10 ms; the longest wait between its answers is what a window
// manager's ping would see.
#include "gamefolder/gamefolder.h"
#include "schemes/core/schemeimport.h"
#include "schemes/core/schememaking.h"
#include "schemes/core/schemesharing.h"
#include "support/handmadezip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Runs the import with the event loop turning, and prints how it went.
void measure(const char *what, const QString &sharedFile)
{
    QTemporaryDir gameFolder;
    QElapsedTimer sinceLastAnswer;
    qint64 longestWait = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, sinceLastAnswer.restart());
    });
    QElapsedTimer taken;
    taken.start();
    sinceLastAnswer.start();
    ticker.start();
    SchemeImport *import = SchemeImport::start(GameFolder(gameFolder.path()), sharedFile);
    QString outcome;
    QObject::connect(import, &SchemeImport::done, [&](const MadeScheme &made) {
        outcome = QStringLiteral("brought in as ") + made.fileName;
        QCoreApplication::quit();
    });
    QObject::connect(import, &SchemeImport::failed, [&](const QString &message) {
        outcome = QStringLiteral("refused: ") + message;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    std::printf("%s (%.1f MB): %lld ms, %s\n  longest the event loop went without answering: %lld ms\n", what,
                double(QFileInfo(sharedFile).size()) / (1024 * 1024), taken.elapsed(), qPrintable(outcome),
                longestWait);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    const GameFolder maker(work.path());

    QStringList pictures;
    QImage picture(4000, 4000, QImage::Format_ARGB32);
    for (int face = 1; face <= 6; ++face) {
        picture.fill(QColor::fromHsv(face * 60 % 360, 255, 255));
        pictures << work.filePath(QStringLiteral("%1.bmp").arg(face));
        if (!picture.save(pictures.last(), "BMP"))
            return 1;
    }
    makeScheme(maker, QStringLiteral("Velke"), pictures);
    const QString large = work.filePath(QStringLiteral("Velke.pikol"));
    shareScheme(maker, QStringLiteral("Velke.schm"), large);
    measure("six 61 MB pictures", large);

    QFile repeated(work.filePath(QStringLiteral("Opakovane.pikol")));
    makeScheme(maker, QStringLiteral("Male"), {work.filePath(QStringLiteral("1.bmp"))});
    const QString smallFile = work.filePath(QStringLiteral("Male.pikol"));
    shareScheme(maker, QStringLiteral("Male.schm"), smallFile);
    QFile source(smallFile);
    if (!source.open(QIODevice::ReadOnly) || !repeated.open(QIODevice::WriteOnly)
        || repeated.write(withRepeatedRecord(source.readAll(), 2'000'000)) < 0)
        return 1;
    repeated.close();
    measure("a central directory listing one member two million times", repeated.fileName());
    return 0;
}
