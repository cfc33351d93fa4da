// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowkeeping.h"

#include "platform/waylandactivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Watches a window's handle until the compositor has shown its first
// frame, and brings the window forward then: mutter takes a request to
// activate a window it has not yet put on screen badly. Qt draws the first
// frame when the window is first exposed, and delivers an update asked for
// then once the compositor tells that frame is shown.
class FirstFrameWatch : public QObject
{
public:
    static constexpr QLatin1StringView name{"firstFrameWatch"};

    explicit FirstFrameWatch(QWidget &window)
        : QObject(window.windowHandle())
        , m_window(&window)
    {
        setObjectName(name);
        window.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *handle = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && handle->isExposed() && !m_drawn) {
            m_drawn = true;
            handle->requestUpdate();
        } else if (event->type() == QEvent::UpdateRequest && m_drawn) {
            handle->removeEventFilter(this);
            setParent(nullptr);
            QTimer::singleShot(0, m_window, [window = m_window] {
                if (window && window->isVisible())
                    bringToFront(*window);
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_drawn = false;
};

// A window waiting for its first frame to be shown comes forward then.
bool awaitsFirstFrame(const QWidget &window)
{
    return window.windowHandle() &&
           window.windowHandle()->findChild<QObject *>(FirstFrameWatch::name, Qt::FindDirectChildrenOnly);
}

} // namespace

// Centres a window in the screen area left free by panels, and passes activation back to an
// earlier window.
void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

void bringToFront(QWidget &window)
{
    if (awaitsFirstFrame(window))
        return;
    window.raise();
    if (!window.windowHandle() || !activateOnWayland(*window.windowHandle()))
        window.activateWindow();
}

void bringToFrontOnceDrawn(QWidget &window)
{
    if (!onWayland() || !window.windowHandle())
        QTimer::singleShot(0, &window, [&window] { bringToFront(window); });
    else if (!awaitsFirstFrame(window))
        new FirstFrameWatch(window);
}

void showInFront(QWidget &window)
{
    window.show();
    if (onWayland()) {
        bringToFrontOnceDrawn(window);
    } else {
        window.raise();
        window.activateWindow();
    }
}

void activateNearestShown(const QList<QPointer<QWidget>> &windows)
{
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if (*window && (*window)->isVisible()) {
            bringToFront(**window);
            return;
        }
    }
}
