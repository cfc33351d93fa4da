// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/waylandframes.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace {

void global(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool *>(data) = true;
}

void globalRemove(void *, wl_registry *, uint32_t) {}

constexpr wl_registry_listener registryListener = {global, globalRemove};

} // namespace

bool compositorDrawsFrames()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    auto *display = static_cast<wl_display *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (!display)
        return false;
    // The globals are listed on a queue of the program's own, so that Qt's
    // queue sees nothing of it.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *displayOnQueue = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(displayOnQueue), queue);
    wl_registry *registry = wl_display_get_registry(displayOnQueue);
    bool offered = false;
    wl_registry_add_listener(registry, &registryListener, &offered);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(displayOnQueue);
    wl_event_queue_destroy(queue);
    return offered;
}

FramesLeftToCompositor::FramesLeftToCompositor()
    // Qt 6.8 prepares no EGL support before a window needs it.
    : FramesLeftToCompositor(QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && compositorDrawsFrames())
{
}

FramesLeftToCompositor::FramesLeftToCompositor(bool drawnByCompositor)
    : m_set(drawnByCompositor && !qEnvironmentVariableIsSet(noQtTitleBars.constData()))
{
    if (m_set)
        qputenv(noQtTitleBars.constData(), "1");
}

FramesLeftToCompositor::~FramesLeftToCompositor()
{
    if (m_set)
        qunsetenv(noQtTitleBars.constData());
}
