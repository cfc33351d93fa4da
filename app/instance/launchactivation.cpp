// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/launchactivation.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/private/qtx11extras_p.h>

namespace {

const char *const activationTokenVariable = "XDG_ACTIVATION_TOKEN";

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

StartRequest launchRequest(const QList<NativePath> &files)
{
    StartRequest request;
    request.files = files;
    request.activationToken = qEnvironmentVariable(activationTokenVariable);
    // Under X11 the id has to come from Qt's plugin, since the variable is already gone from the
    // environment by the time this runs.
    request.startupId = QX11Info::isPlatformX11() ? QString::fromUtf8(QX11Info::nextStartupId())
                                                  : qEnvironmentVariable("DESKTOP_STARTUP_ID");
    return request;
}

void bringForward(QWindow &window, const StartRequest &request)
{
    // Remembered for the end of the function, so that the variable is removed only when this call
    // set it.
    const bool withToken = onWayland() && !request.activationToken.isEmpty();
    if (withToken)
        qputenv(activationTokenVariable, request.activationToken.toUtf8());
    if (QX11Info::isPlatformX11() && !request.startupId.isEmpty()) {
        QX11Info::setNextStartupId(request.startupId.toUtf8());
        // An id without a readable time still goes to Qt; only the application's time then stays
        // as it was.
        if (const std::optional<quint32> time = startupTime(request.startupId))
            QX11Info::setAppTime(*time);
    }
    if (window.windowStates() & Qt::WindowMinimized)
        window.showNormal();
    window.raise();
    window.requestActivate();
    // A token is good for one activation: where the compositor has no
    // activation protocol Qt leaves it, and it must not serve a later one.
    if (withToken)
        qunsetenv(activationTokenVariable);
}

std::optional<quint32> startupTime(const QString &startupId)
{
    // The last mark counts, as the text before it may hold "_TIME" too.
    const qsizetype mark = startupId.lastIndexOf(QLatin1String("_TIME"));
    if (mark < 0)
        return std::nullopt;
    bool isNumber = false;
    // Skips the five characters of the mark: "host_TIME12345" gives 12345. No digits, trailing
    // letters or a number past 32 bits leave isNumber false.
    const quint32 time = startupId.mid(mark + 5).toUInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return time;
}
