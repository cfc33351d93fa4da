// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designedstate.h"

#include "widgets/windowkeeping.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates undesignedStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// A new surface starts in the normal state: the request made for the old
// one goes with it, and nothing is drawn at a size the window cannot take.
// A dialog hidden loses the modality open() gave it, so it gets it back.
// A window that can be resized has taken the maximised size by then (KWin
// asks the program to maximise it): it goes back to its designed size.
void reopenAsDesigned(QWidget &window, QSize designed)
{
    const Qt::WindowModality modality = window.windowModality();
    window.hide();
    window.resize(designed);
    // Qt's title bar sets the state of the window's handle, not the widget's.
    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    window.setWindowState(Qt::WindowNoState);
    window.setWindowModality(modality);
    showInFront(window);
}

} // namespace

void keepDesignedState(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Queued: the state changes while Qt's title bar handles the click, and
    // the surface cannot go from under it there. The state asked for counts:
    // Qt takes a minimised state back at once, as Wayland never reports it.
    QObject::connect(
        handle, &QWindow::windowStateChanged, &window,
        [&window, designed = window.size()](Qt::WindowState state) {
            if (window.isVisible() && undesignedStates.testFlag(state))
                reopenAsDesigned(window, designed);
        },
        Qt::QueuedConnection);
}
