// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/waylandactivation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSet>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

// Asks a Wayland compositor to activate a window, through the xdg-activation protocol on Qt's own
// connection. watchInputForActivation comes first, once the application and its event dispatcher
// exist, and makes the one SeatWatch that the other functions share. Its listeners note the serial
// of the latest key or button press; activate sends that serial in exchange for a token, then
// passes the token on with the target surface. The listeners run only when the private queue is
// dispatched: before the event loop blocks, at an activation and during round trips.
class SeatWatch
{
public:
    explicit SeatWatch(wl_display *display)
        : m_display(display)
        , m_queue(wl_display_create_queue(display))
        , m_displayOnQueue(static_cast<wl_display *>(wl_proxy_create_wrapper(display)))
    {
        // Objects made through the wrapper start out on the private queue, so none of their events
        // can land on Qt's queue first. The display itself stays where Qt has it.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(m_displayOnQueue), m_queue);
        m_registry = wl_display_get_registry(m_displayOnQueue);
        wl_registry_add_listener(m_registry, &registryListener, this);
        wl_display_flush(m_display);
        // Qt reads the connection; what it read for this queue is handled
        // whenever the event loop waits, so the queue stays short.
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         [this] { wl_display_dispatch_queue_pending(m_display, m_queue); });
    }

    bool offers(const char *interface)
    {
        listGlobals();
        return m_offered.contains(QByteArray(interface));
    }

    // Returns true once the request is sent, which does not tell whether the compositor granted
    // it. Returns false when the compositor has no activation interface or gives no token.
    bool activate(wl_surface *target, wl_surface *requester)
    {
        listGlobals();
        if (!m_activation)
            return false;
        // Presses already read but not yet handled are taken in here, so that the serial sent
        // below is the newest one.
        wl_display_dispatch_queue_pending(m_display, m_queue);
        xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(m_activation);
        QByteArray token;
        xdg_activation_token_v1_add_listener(request, &tokenListener, &token);
        // A serial means something only together with its seat; before the first press the token
        // is requested without either.
        if (m_seat && m_pressSerial)
            xdg_activation_token_v1_set_serial(request, *m_pressSerial, m_seat);
        if (requester)
            xdg_activation_token_v1_set_surface(request, requester);
        const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
        if (!appId.isEmpty())
            xdg_activation_token_v1_set_app_id(request, appId.constData());
        xdg_activation_token_v1_commit(request);
        // The compositor answers the commit at once; a few round trips at
        // most, so a compositor that never does cannot hold the game.
        for (int trip = 0; token.isEmpty() && trip < 3; ++trip) {
            // Only the private queue is dispatched while waiting, so no handler of Qt's runs in
            // the middle of an activation.
            if (wl_display_roundtrip_queue(m_display, m_queue) < 0)
                break;
        }
        // Destroyed on success and failure alike before token goes out of scope, because the
        // listener holds a pointer to that local variable.
        xdg_activation_token_v1_destroy(request);
        if (token.isEmpty())
            return false;
        xdg_activation_v1_activate(m_activation, token.constData(), target);
        wl_display_flush(m_display);
        return true;
    }

private:
    // The globals come with the first answer; until then the queue may not
    // have them yet.
    void listGlobals()
    {
        // A failed round trip leaves the flag unset, so the next call tries again.
        if (!m_listed)
            m_listed = wl_display_roundtrip_queue(m_display, m_queue) >= 0;
    }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
    {
        auto *watch = static_cast<SeatWatch *>(data);
        watch->m_offered.insert(QByteArray(interface));
        // Only the first activation global and the first seat are bound; further seats are listed
        // but not watched.
        if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !watch->m_activation) {
            watch->m_activation =
                static_cast<xdg_activation_v1 *>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !watch->m_seat) {
            // Binding above the announced version is a protocol error, and the listeners here
            // cover events up to version 5: a seat announced at 9 is bound at 5, one at 4 is bound
            // at 4.
            watch->m_seat = static_cast<wl_seat *>(
                wl_registry_bind(registry, name, &wl_seat_interface, qMin(version, uint32_t(5))));
            wl_seat_add_listener(watch->m_seat, &seatListener, watch);
        }
    }
    // An interface stays in m_offered once it has been announced.
    static void globalRemove(void *, wl_registry *, uint32_t) {}

    // Sent again whenever devices come or go, so each device is taken when it appears and released
    // when it disappears. The null checks keep a repeated event from making a second pointer or
    // keyboard.
    static void capabilities(void *data, wl_seat *seat, uint32_t capabilities)
    {
        auto *watch = static_cast<SeatWatch *>(data);
        const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !watch->m_pointer) {
            watch->m_pointer = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(watch->m_pointer, &pointerListener, watch);
        } else if (!pointer && watch->m_pointer) {
            wl_pointer_release(watch->m_pointer);
            watch->m_pointer = nullptr;
        }
        const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
        if (keyboard && !watch->m_keyboard) {
            watch->m_keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(watch->m_keyboard, &keyboardListener, watch);
        } else if (!keyboard && watch->m_keyboard) {
            wl_keyboard_release(watch->m_keyboard);
            watch->m_keyboard = nullptr;
        }
    }
    static void seatName(void *, wl_seat *, const char *) {}

    static void button(void *data, wl_pointer *, uint32_t serial, uint32_t, uint32_t, uint32_t state)
    {
        // Releases are ignored, so the serial stays that of the press.
        if (state == WL_POINTER_BUTTON_STATE_PRESSED)
            static_cast<SeatWatch *>(data)->m_pressSerial = serial;
    }
    static void key(void *data, wl_keyboard *, uint32_t serial, uint32_t, uint32_t, uint32_t state)
    {
        if (state == WL_KEYBOARD_KEY_STATE_PRESSED)
            static_cast<SeatWatch *>(data)->m_pressSerial = serial;
    }
    // Each keymap event hands over a file descriptor that the receiver owns; left open, one would
    // leak each time.
    static void keymap(void *, wl_keyboard *, uint32_t, int32_t fd, uint32_t) { close(fd); }

    static void tokenDone(void *data, xdg_activation_token_v1 *, const char *token)
    {
        *static_cast<QByteArray *>(data) = token;
    }

    static constexpr wl_registry_listener registryListener = {global, globalRemove};
    static constexpr wl_seat_listener seatListener = {capabilities, seatName};
    // Set member by member: later releases of libwayland add members for
    // events of later versions than the one bound, which are never sent.
    static wl_pointer_listener makePointerListener()
    {
        // Zeroed first, so members not set below are null. Each event that can arrive needs a
        // function, even an empty one, as libwayland aborts on a null entry.
        wl_pointer_listener listener{};
        listener.enter = [](void *, wl_pointer *, uint32_t, wl_surface *, wl_fixed_t, wl_fixed_t) {};
        listener.leave = [](void *, wl_pointer *, uint32_t, wl_surface *) {};
        listener.motion = [](void *, wl_pointer *, uint32_t, wl_fixed_t, wl_fixed_t) {};
        listener.button = button;
        listener.axis = [](void *, wl_pointer *, uint32_t, uint32_t, wl_fixed_t) {};
        listener.frame = [](void *, wl_pointer *) {};
        listener.axis_source = [](void *, wl_pointer *, uint32_t) {};
        listener.axis_stop = [](void *, wl_pointer *, uint32_t, uint32_t) {};
        listener.axis_discrete = [](void *, wl_pointer *, uint32_t, int32_t) {};
        return listener;
    }
    static inline const wl_pointer_listener pointerListener = makePointerListener();
    static constexpr wl_keyboard_listener keyboardListener = {
        keymap,
        [](void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {},
        [](void *, wl_keyboard *, uint32_t, wl_surface *) {},
        key,
        [](void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
        [](void *, wl_keyboard *, int32_t, int32_t) {},
    };
    static constexpr xdg_activation_token_v1_listener tokenListener = {tokenDone};

    wl_display *m_display;
    wl_event_queue *m_queue;
    wl_display *m_displayOnQueue;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    wl_pointer *m_pointer = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    xdg_activation_v1 *m_activation = nullptr;
    // Shared by pointer and keyboard, the later press replacing the earlier; empty until the first
    // one.
    std::optional<uint32_t> m_pressSerial;
    QSet<QByteArray> m_offered;
    bool m_listed = false;
};

// Stays null off Wayland, which makes the functions below return false there.
SeatWatch *seatWatch = nullptr;

wl_surface *surfaceOf(QWindow *window)
{
    // A window has no platform handle until it is created natively, and so no surface yet.
    if (!window || !window->handle())
        return nullptr;
    return static_cast<wl_surface *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
}

} // namespace

void watchInputForActivation()
{
    // A repeated call keeps the existing watch and its recorded serial.
    if (seatWatch || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    auto *display = static_cast<wl_display *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (!display)
        return;
    seatWatch = new SeatWatch(display);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt's Wayland plugin connects this signal to a request to activate the
    // focus window; nothing else of Qt's listens to it with the application
    // as receiver.
    QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
#endif
}

bool activateOnWayland(QWindow &window)
{
    wl_surface *target = surfaceOf(&window);
    if (!seatWatch || !target)
        return false;
    wl_surface *requester = surfaceOf(QGuiApplication::focusWindow());
    // With no focused window of the game's own, the target stands in as the requesting surface.
    return seatWatch->activate(target, requester ? requester : target);
}

bool waylandCompositorOffers(const char *interface)
{
    // False until watchInputForActivation has made the watch; the first question may wait for a
    // round trip.
    return seatWatch && seatWatch->offers(interface);
}
