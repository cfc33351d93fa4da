// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's pictures into the folder given on the command line.

#include "background.h"
#include "desktopicons.h"
#include "dieface.h"
#include "icons.h"
#include "romanface.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Renders a fixed table of pictures and saves each one below the folder named on the command line,
// then passes that folder to writeDesktopIcons. A row pairs a relative path and a quality with a
// callable, so a picture is drawn only when main reaches its row. Rows are handled in table order,
// and the first failure ends the run with status 1, leaving the pictures saved so far in place.
struct Asset
{
    const char *path; // relative to the output folder; the suffix picks the format
    int quality;      // -1 leaves the writer's default
    std::function<QImage()> draw;
};

const std::vector<Asset> &assets()
{
    // Built on the first call and kept until exit, so the returned reference stays valid. Drawing
    // functions that take an argument are wrapped in lambdas because `draw` is called with none.
    static const std::vector<Asset> table = {
        {"background.jpg", 90, drawBackground},
        {"game/kostka1.jpg", 92, [] { return drawDieFace(1); }},
        {"game/kostka2.jpg", 92, [] { return drawDieFace(2); }},
        {"game/kostka3.jpg", 92, [] { return drawDieFace(3); }},
        {"game/kostka4.jpg", 92, [] { return drawDieFace(4); }},
        {"game/kostka5.jpg", 92, [] { return drawDieFace(5); }},
        {"game/kostka6.jpg", 92, [] { return drawDieFace(6); }},
        {"game/rimske/1.jpg", 92, [] { return drawRomanFace(1); }},
        {"game/rimske/2.jpg", 92, [] { return drawRomanFace(2); }},
        {"game/rimske/3.jpg", 92, [] { return drawRomanFace(3); }},
        {"game/rimske/4.jpg", 92, [] { return drawRomanFace(4); }},
        {"game/rimske/5.jpg", 92, [] { return drawRomanFace(5); }},
        {"game/rimske/6.jpg", 92, [] { return drawRomanFace(6); }},
        {"cloud.png", -1, [] { return drawCloud(); }},
        // "@2x" pictures are the same drawings for screens of twice the density.
        {"cloud@2x.png", -1, [] { return drawCloud(2); }},
        {"ear.png", -1, [] { return drawEar(); }},
        {"ear@2x.png", -1, [] { return drawEar(2); }},
        {"pikol-32.png", -1, [] { return drawProgramIcon(32); }},
        {"pikol-32@2x.png", -1, [] { return drawProgramIcon(64); }},
        // The splash's logo, drawn at the size it is shown.
        {"logo.png", -1, [] { return drawProgramIcon(72); }},
        {"logo@2x.png", -1, [] { return drawProgramIcon(144); }},
        {"pikol-48.png", -1, [] { return drawProgramIcon(48); }},
        {"clock.png", -1, [] { return drawClock(); }},
        {"clock@2x.png", -1, [] { return drawClock(2); }},
        {"about-64.png", -1, [] { return drawInformationBubble(64); }},
        {"about-32.png", -1, [] { return drawInformationBubble(32); }},
        {"about-16.png", -1, [] { return drawInformationBubble(16); }},
    };
    return table;
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes before the argument count is checked because Qt removes the options it recognises from
    // argc and argv; drawing text also needs the application object.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    for (const Asset &asset : assets()) {
        const QString path = out.filePath(QString::fromUtf8(asset.path));
        // mkpath also succeeds when the folder exists, so a second run overwrites the pictures. If
        // it fails, `||` skips the drawing.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())
            || !asset.draw().save(path, nullptr, asset.quality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return writeDesktopIcons(out) ? 0 : 1;
}
