// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a game whose scheme names six 5000×5000 JPEG pictures, on a virtual
// clock with the offscreen platform, and prints the time one reel tick costs
// (with the repaint it causes) and the peak resident memory after the first
// load. Targets: a tick under 2 ms, peak RSS under 80 MB.

#include "game/windows/form1.h"
#include "gamefolder/picturerequest.h"
#include "music/core/mediaplayer.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "platform/virtualclock.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

using namespace std::chrono_literals;

namespace {

// The peak resident memory (VmHWM) in MB; resetting it starts a new peak.
double peakResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Six large pictures, each a gradient in its face's colour, dated back as
// pictures that came with a game are.
void writeLargePictures(const QDir &folder, int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    for (int face = 1; face <= 6; ++face) {
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, side, side);
        gradient.setColorAt(0, QColor::fromHsv(face * 60 % 360, 255, 255));
        gradient.setColorAt(1, Qt::black);
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        const QString name = folder.filePath(QString::number(face) + QStringLiteral(".jpg"));
        picture.save(name, "JPEG", 90);
        QFile file(name);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    QFile scheme(folder.filePath(QStringLiteral("Obr.ini")));
    scheme.open(QIODevice::WriteOnly);
    scheme.write("1.jpg\r\n2.jpg\r\n3.jpg\r\n4.jpg\r\n5.jpg\r\n6.jpg\r\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(windowDefaultFont());
    const int side = argc > 1 ? std::stoi(argv[1]) : 5000;
    const int seconds = argc > 2 ? std::stoi(argv[2]) : 20;

    QTemporaryDir folder;
    writeLargePictures(QDir(folder.path()), side);
    const double peakWhileWriting = peakResidentMb();
    resetPeakResident();

    VirtualClock clock;
    NoLauncher launcher;
    RegistryStore registry;
    QElapsedTimer loading;
    loading.start();
    Form1 form(GameFolder(folder.path()), clock, launcher, registry, std::make_unique<SilentMediaPlayer>());
    form.show();
    QCoreApplication::processEvents();
    form.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    clock.advance(1000ms); // every picture of the scheme asked for once
    // Large pictures are decoded on the worker; the first load ends when they are shown.
    finishPictureDecoding(60000);
    QCoreApplication::processEvents();
    const qint64 firstLoadMs = loading.elapsed();
    const double peakAtFirstLoad = peakResidentMb();
    resetPeakResident();

    // Left and right reels tick every 250 ms, the middle one every 500 ms: 10 ticks a second.
    const int ticks = seconds * 10;
    QElapsedTimer playing;
    playing.start();
    for (int quarter = 0; quarter < seconds * 4; ++quarter) {
        clock.advance(250ms);
        QCoreApplication::processEvents();
    }
    const double perTickMs = double(playing.nsecsElapsed()) / 1e6 / ticks;

    std::printf("pictures: 6 JPEG %dx%d\n", side, side);
    std::printf("peak RSS while writing them: %.1f MB\n", peakWhileWriting);
    std::printf("first load (window, start, 1 s of play): %lld ms, peak RSS %.1f MB\n",
                static_cast<long long>(firstLoadMs), peakAtFirstLoad);
    std::printf("%d ticks: %.3f ms per tick, peak RSS after the first load %.1f MB\n", ticks, perTickMs,
                peakResidentMb());
    return 0;
}
