// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowtest.h"

#include "support/facecolours.h"

#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// Runs tests against real windows: SetUp() prepares the folder and the number format, a test opens
// the main window and clicks its way on, and TearDown() deletes what is left. Clicks go to
// positions in a window, so they reach whichever widget is on top there. Windows are found by
// looking through the application's top-level widgets.
void WindowTest::SetUp()
{
    InTempFolder::SetUp();
    QLocale::setDefault(QLocale(QLocale::Czech));
}

void WindowTest::TearDown()
{
    closeAllWindows();
    QLocale::setDefault(QLocale::c());
}

void WindowTest::closeAllWindows()
{
    // A window takes its messages with it, so the list is made first.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A widget with a parent is left out because its parent deletes it.
        if (widget != form.get() && !widget->parentWidget())
            windows.append(widget);
    }
    // Deleting one window may destroy another in the list; its QPointer is then null, and deleting
    // null does nothing.
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    form.reset();
}

Form1 &WindowTest::openMainWindow()
{
    form = std::make_unique<Form1>(folder(), clock, launcher, registry,
                                   std::make_unique<RecordingMediaPlayer>(playerCalls));
    form->show();
    return *form;
}

Form1 &WindowTest::openMainWindowWithTestScheme()
{
    // Both schemes share the prefix, so the second call writes the same six pictures again.
    writeSixPictureScheme(QStringLiteral("Obr.ini"), QStringLiteral("f"));
    writeSixPictureScheme(QStringLiteral("Puntíky.schm"), QStringLiteral("f"));
    return openMainWindow();
}

QWidget *WindowTest::windowOpenedThrough(QWidget *window, const std::vector<const char *> &buttons)
{
    for (const char *button : buttons) {
        // The list is taken anew before each click, so only a window that this click created
        // counts as opened.
        const QWidgetList before = QApplication::topLevelWidgets();
        clickControl(window, button);
        window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !before.contains(widget))
                window = widget;
        }
        if (!window)
            return nullptr;
    }
    return window;
}

QWidget *WindowTest::clickAt(QWidget *window, QPoint point)
{
    // childAt() gives null where no child lies, and the window itself then takes the click.
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    return target;
}

QWidget *WindowTest::clickControl(QWidget *window, const char *name)
{
    const QWidget *target = control(window, name);
    return clickAt(window, target->mapTo(window, target->rect().center()));
}

void WindowTest::settle()
{
    // Processing events outside an event loop leaves deleteLater() objects alone unless this event
    // type is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int WindowTest::exitCodeOfEventLoopAround(const std::function<void()> &action)
{
    // The action waits for the loop to start, since an exit() called before exec() would have no
    // effect.
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10s);
    return QApplication::exec();
}

void WindowTest::writeSixPictureScheme(const QString &schemeFile, const QString &prefix) const
{
    QByteArray scheme;
    for (int face = 1; face <= 6; ++face) {
        const QString name = prefix + QString::number(face) + QStringLiteral(".png");
        // Faces count from 1 and the colours from 0, so face 6 takes faceColours[5].
        writePicture(name, faceColours[face - 1]);
        scheme += name.toUtf8() + "\r\n";
    }
    writeBytes(schemeFile, scheme);
}
