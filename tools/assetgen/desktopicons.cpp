// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopicons.h"

#include "icons.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Writes one drawing in two forms below an icon theme folder: PNG files rendered by
// drawProgramIcon and an SVG text built here. writeDesktopIcons makes each folder, writes the file
// into it and passes the outcome to report, which prints the path or the error. The first failure
// ends the run, and files written before it stay in place.
const QString iconName = QStringLiteral("cz.pikol.Pikol");

// The same drawing as drawProgramIcon, on its 48-unit grid, written as SVG.
QString programIconSvg()
{
    QString starPoints;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between tip and notch: i = 0 gives 37.000,1.000
        // and i = 1 gives 39.704,8.279. The centre and radii must match the star() call in
        // drawProgramIcon.
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double r = i % 2 == 0 ? 11.0 : 4.6;
        starPoints += QStringLiteral("%1,%2 ")
                          .arg(37.0 + r * std::cos(angle), 0, 'f', 3)
                          .arg(12.0 + r * std::sin(angle), 0, 'f', 3);
    }
    // Colours, gradient ends and pen widths repeat those of drawProgramIcon, so a change to one
    // needs the same change in the other. The bevel joins match QPen's default, and the circles
    // rely on SVG's default black fill.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
               "  <defs>\n"
               "    <linearGradient id=\"green\" gradientUnits=\"userSpaceOnUse\" x1=\"-16\" y1=\"-16\" x2=\"16\" y2=\"16\">\n"
               "      <stop offset=\"0\" stop-color=\"#64eb5a\"/>\n"
               "      <stop offset=\"1\" stop-color=\"#14a01e\"/>\n"
               "    </linearGradient>\n"
               "    <linearGradient id=\"gold\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"2\" x2=\"0\" y2=\"22\">\n"
               "      <stop offset=\"0\" stop-color=\"#fff578\"/>\n"
               "      <stop offset=\"1\" stop-color=\"#ffc800\"/>\n"
               "    </linearGradient>\n"
               "  </defs>\n"
               "  <g transform=\"translate(21 27) rotate(-14)\">\n"
               "    <rect x=\"-16\" y=\"-16\" width=\"32\" height=\"32\" rx=\"6\" fill=\"url(#green)\" "
               "stroke=\"#00500a\" stroke-width=\"2\" stroke-linejoin=\"bevel\"/>\n"
               "    <circle cx=\"8\" cy=\"-8\" r=\"3.6\"/>\n"
               "    <circle cx=\"0\" cy=\"0\" r=\"3.6\"/>\n"
               "    <circle cx=\"-8\" cy=\"8\" r=\"3.6\"/>\n"
               "  </g>\n"
               "  <polygon points=\"%1\" fill=\"url(#gold)\" stroke=\"#be6e00\" stroke-width=\"1.6\" "
               "stroke-linejoin=\"bevel\"/>\n"
               "</svg>\n")
        .arg(starPoints.trimmed());
}

// Hands the outcome back, so a caller can report and test it in one expression.
bool report(const QString &path, bool written)
{
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

bool writeDesktopIcons(const QDir &out)
{
    const QDir theme(out.filePath(QStringLiteral("icons/hicolor")));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = folder + QLatin1Char('/') + iconName + QStringLiteral(".png");
        // The folder has to exist first, since save() does not create it; && also skips the
        // drawing when mkpath fails.
        if (!report(path, QDir().mkpath(folder) && drawProgramIcon(size).save(path)))
            return false;
    }
    const QString folder = theme.filePath(QStringLiteral("scalable/apps"));
    const QString path = folder + QLatin1Char('/') + iconName + QStringLiteral(".svg");
    QFile svg(path);
    const QByteArray text = programIconSvg().toUtf8();
    const bool opened = QDir().mkpath(folder) && svg.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The length is compared in UTF-8 bytes, and flush() brings out a write error that buffering
    // would hide until the file is closed.
    return report(path, opened && svg.write(text) == text.size() && svg.flush());
}
