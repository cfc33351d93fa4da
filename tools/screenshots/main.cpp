// SPDX-License-Identifier: GPL-3.0-or-later
// Opens every window of the game the way a user would, on a clock that moves
// only when told, and saves a picture of each with its window frame into the
// folder given on the command line. Run it in a copy of the game folder under
// an X server with a window manager (make-screenshots.sh does).

#include "game/windows/form1.h"
#include "info/windows/frmsplash.h"
#include "music/core/mediaplayer.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "platform/virtualclock.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Lets the window manager frame and draw what was just shown.
void letWindowsSettle()
{
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
}

// The shown window of a kind; the tour opens no more than one of each at a time.
QWidget *openWindow(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}

void press(QWidget *window, const char *button)
{
    window->findChild<QPushButton *>(QLatin1String(button))->click();
    letWindowsSettle();
}

void pick(QWidget *settings, const QString &scheme)
{
    auto *list = settings->findChild<QListWidget *>(QStringLiteral("File1"));
    list->setCurrentItem(list->findItems(scheme, Qt::MatchExactly).value(0));
    letWindowsSettle();
}

// Takes a picture of a window with ImageMagick's import into the named file
// of the folder, and says where it went.
bool import(const QWidget *window, QStringList options, const QDir &out, const QString &name)
{
    const QString path = out.filePath(name + QStringLiteral(".png"));
    options << QStringLiteral("-window") << QString::number(window->winId()) << path;
    if (QProcess::execute(QStringLiteral("import"), options)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The window with the frame the window manager drew round it.
bool save(QWidget *window, const QDir &out, const QString &name)
{
    window->raise();
    window->activateWindow();
    letWindowsSettle();
    return import(window, {QStringLiteral("-frame")}, out, name);
}

// The right edge of the middle reel, as the screen shows it, enlarged four
// times pixel by pixel, so that each device pixel of its outline can be seen.
bool saveReelEdge(QWidget *main, const QDir &out, const QString &name)
{
    const QRect outline = main->findChild<QWidget *>(QStringLiteral("Shape2"))->geometry();
    const qreal scale = main->devicePixelRatioF();
    const QRect piece(QPoint(outline.right() - 7, outline.top() + 40) * scale, QSize(16, 24) * scale);
    const QString crop =
        QStringLiteral("%1x%2+%3+%4").arg(piece.width()).arg(piece.height()).arg(piece.x()).arg(piece.y());
    return import(main, {QStringLiteral("-crop"), crop, QStringLiteral("+repage"), QStringLiteral("-filter"),
                         QStringLiteral("point"), QStringLiteral("-resize"), QStringLiteral("400%")},
                  out, name);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SUFFIX\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    QApplication::setFont(windowDefaultFont());

    VirtualClock clock;
    NoLauncher launcher;
    RegistryStore registry;
    std::unique_ptr<Form1> main;
    auto *splash = new frmSplash(clock, [&] {
        main = std::make_unique<Form1>(clock, launcher, registry, std::make_unique<SilentMediaPlayer>());
        main->show();
    });
    splash->show();
    letWindowsSettle();
    bool saved = save(splash, out, QStringLiteral("splash") + suffix);
    clock.advance(342ms);
    letWindowsSettle();

    // The Roman-numeral scheme, then the second game a moment after its start.
    press(main.get(), "Command3");
    QWidget *settings = openWindow("Form2");
    pick(settings, QStringLiteral("Římské.schm"));
    press(settings, "Command1");
    press(main.get(), "Command1");
    clock.advance(1250ms);
    press(main.get(), "Command2");
    press(main.get(), "Command1");
    clock.advance(1000ms);
    saved = save(main.get(), out, QStringLiteral("main") + suffix) && saved;
    saved = saveReelEdge(main.get(), out, QStringLiteral("reel-edge") + suffix) && saved;

    press(main.get(), "Command3");
    settings = openWindow("Form2");
    pick(settings, QStringLiteral("Římské.schm"));
    saved = save(settings, out, QStringLiteral("settings") + suffix) && saved;
    press(settings, "Command2");
    QWidget *gallery = openWindow("Form3");
    saved = save(gallery, out, QStringLiteral("gallery") + suffix) && saved;
    gallery->close();
    settings->close();

    press(main.get(), "Command6");
    QWidget *history = openWindow("Form4");
    saved = save(history, out, QStringLiteral("history") + suffix) && saved;
    history->close();

    press(main.get(), "Command5");
    QWidget *about = openWindow("frmAbout");
    saved = save(about, out, QStringLiteral("about") + suffix) && saved;
    press(about, "cmdSysInfo");
    saved = save(openWindow("QMessageBox"), out, QStringLiteral("sysinfo") + suffix) && saved;
    openWindow("QMessageBox")->close();
    about->close();

    press(main.get(), "Command7");
    saved = save(openWindow("Form5"), out, QStringLiteral("music") + suffix) && saved;
    return saved ? 0 : 1;
}
