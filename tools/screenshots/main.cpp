// SPDX-License-Identifier: GPL-3.0-or-later
// Opens every window of the game the way a user would, on a clock that moves
// only when told, and saves a picture of each with its window frame into the
// folder given on the command line; then makes a scheme of the pictures in
// the folder given last, as if chosen in the file dialog. Run it in a copy of
// the game folder under an X server with a window manager
// (make-screenshots.sh does).

#include "game/windows/form1.h"
#include "info/windows/frmsplash.h"
#include "music/core/mediaplayer.h"
#include "platform/launcher.h"
#include "platform/registry.h"
#include "platform/virtualclock.h"
#include "schemes/windows/form2.h"
#include "translations/translation.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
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

// Takes a picture of an X window ("root" for the whole screen) with
// ImageMagick's import into the named file of the folder, and says where it went.
bool import(const QString &window, QStringList options, const QDir &out, const QString &name)
{
    const QString path = out.filePath(name + QStringLiteral(".png"));
    options << QStringLiteral("-window") << window << path;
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
    return import(QString::number(window->winId()), {QStringLiteral("-frame")}, out, name);
}

// import's option that cuts a piece, given in pixels, out of a picture in device pixels.
QString crop(QRect piece, qreal scale)
{
    const QRect pixels(piece.topLeft() * scale, piece.size() * scale);
    return QStringLiteral("%1x%2+%3+%4").arg(pixels.width()).arg(pixels.height()).arg(pixels.x()).arg(pixels.y());
}

// A window with the menu it opened, as the screen shows them.
bool saveWithMenu(QWidget *window, const QWidget *menu, const QDir &out, const QString &name)
{
    const QRect shown = window->frameGeometry().united(menu->geometry()).adjusted(-8, -8, 8, 8);
    return import(QStringLiteral("root"),
                  {QStringLiteral("-crop"), crop(shown, window->devicePixelRatioF()), QStringLiteral("+repage")}, out,
                  name);
}

// The right edge of the middle reel, as the screen shows it, enlarged four
// times pixel by pixel, so that each device pixel of its outline can be seen.
bool saveReelEdge(QWidget *main, const QDir &out, const QString &name)
{
    const QRect outline = main->findChild<QWidget *>(QStringLiteral("Shape2"))->geometry();
    const QRect piece(QPoint(outline.right() - 7, outline.top() + 40), QSize(16, 24));
    return import(QString::number(main->winId()),
                  {QStringLiteral("-crop"), crop(piece, main->devicePixelRatioF()), QStringLiteral("+repage"),
                   QStringLiteral("-filter"), QStringLiteral("point"), QStringLiteral("-resize"),
                   QStringLiteral("400%")},
                  out, name);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SUFFIX PICTURE_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString suffix = QString::fromLocal8Bit(argv[2]);
    const QDir pictures(QString::fromLocal8Bit(argv[3]));
    QApplication::setFont(windowDefaultFont());
    // In the desktop's language, as the program chooses it.
    const Translation translation(gameLanguage(QLocale::system().uiLanguages(), translatedLanguages()));

    VirtualClock clock;
    NoLauncher launcher;
    RegistryStore registry;
    // The game folder is the folder the tool runs in.
    const GameFolder gameFolder(QDir::currentPath());
    std::unique_ptr<Form1> main;
    auto *splash = new frmSplash(clock, [&] {
        main = std::make_unique<Form1>(gameFolder, clock, launcher, registry, std::make_unique<SilentMediaPlayer>());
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
    openWindow("Form5")->close();

    // A scheme of the user's pictures: the list's menu, the name dialog, and
    // the gallery of the scheme made.
    press(main.get(), "Command3");
    auto *ownSettings = static_cast<Form2 *>(openWindow("Form2"));
    ownSettings->setPictureChooser([&pictures](QWidget *, PictureCount) {
        QStringList chosen;
        for (const QString &name : pictures.entryList(QDir::Files, QDir::Name))
            chosen << pictures.filePath(name);
        return chosen;
    });
    pick(ownSettings, QStringLiteral("Puntíky.schm"));
    auto *list = ownSettings->findChild<QListWidget *>(QStringLiteral("File1"));
    const QPoint item = list->visualItemRect(list->selectedItems().constFirst()).center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, item, list->viewport()->mapToGlobal(item));
    QApplication::sendEvent(list->viewport(), &rightClick);
    letWindowsSettle();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    saved = saveWithMenu(ownSettings, menu, out, QStringLiteral("scheme-menu") + suffix) && saved;
    menu->actions().constFirst()->trigger();
    letWindowsSettle();
    auto *nameDialog = static_cast<QDialog *>(openWindow("SchemeNameDialog"));
    saved = save(nameDialog, out, QStringLiteral("scheme-name") + suffix) && saved;
    nameDialog->accept();
    letWindowsSettle();
    press(ownSettings, "Command2");
    saved = save(openWindow("Form3"), out, QStringLiteral("gallery-own-scheme") + suffix) && saved;
    return saved ? 0 : 1;
}
