// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it takes until a top-level window
// with the given title is mapped on the X display, then leaves it running.
// Prints "<milliseconds> <pid>". Titles joined by "|" are waited for one
// after the other, and their times printed in that order before the pid.
// With --drawn, the time is when the program first draws into the window,
// which is when the user sees it: a window may be mapped well before it has
// anything on it. With --cpu, each time is followed by the CPU time in ms the
// program has used until then, summed over its threads.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

std::string windowTitle(xcb_connection_t *connection, xcb_window_t window)
{
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const auto *text = static_cast<const char *>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Nanoseconds on the CPU, summed over the process's threads.
long long cpuNanoseconds(pid_t pid)
{
    long long sum = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        long long onCpu = 0;
        if (std::ifstream(task.path() / "schedstat") >> onCpu)
            sum += onCpu;
    }
    return sum;
}

} // namespace

int main(int argc, char *argv[])
{
    bool drawn = false;
    bool cpu = false;
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        drawn = drawn || std::strcmp(argv[1], "--drawn") == 0;
        cpu = cpu || std::strcmp(argv[1], "--cpu") == 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--drawn] [--cpu] TITLE[|TITLE...] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> titles;
    for (std::string rest = argv[1];;) {
        const std::size_t bar = rest.find('|');
        titles.push_back(rest.substr(0, bar));
        if (bar == std::string::npos)
            break;
        rest.erase(0, bar + 1);
    }
    std::size_t next = 0;

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::uint8_t damageNotify = 0;
    if (drawn) {
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "no DAMAGE extension\n");
            return 1;
        }
        damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const std::uint8_t type = event->response_type & 0x7f;
        xcb_window_t window = XCB_NONE;
        if (drawn && type == XCB_CREATE_NOTIFY) {
            // Every new top-level window is watched for drawing from its
            // creation on; the program draws only after it is mapped, long after.
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
            continue;
        }
        if (drawn && type == damageNotify)
            window = reinterpret_cast<xcb_damage_notify_event_t *>(event)->drawable;
        else if (!drawn && type == XCB_MAP_NOTIFY)
            window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
        if (window == XCB_NONE || windowTitle(connection, window) != titles[next])
            continue;
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - begin);
        std::printf("%.1f ", elapsed.count() / 1000.0);
        if (cpu)
            std::printf("%.1f ", cpuNanoseconds(pid) / 1e6);
        if (++next < titles.size())
            continue;
        std::printf("%d\n", static_cast<int>(pid));
        xcb_disconnect(connection);
        return 0;
    }
    std::fprintf(stderr, "lost the X connection\n");
    return 1;
}
