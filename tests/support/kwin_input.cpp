// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the mouse of a headless KWin, through its fake input
// protocol (org_kde_kwin_fake_input, which KWin grants every client when
// KWIN_WAYLAND_NO_PERMISSION_CHECKS is set): "ready" once KWin took the
// first events, then one command a line from stdin, each answered "ok" once
// KWin has handled it (a round trip after it):
//   move X Y        the pointer to X Y of the screen
//   click           the left button pressed and released
//   key NAME...     keys pressed in order and released in reverse ("shift F10")
//   hold NAME...    keys pressed in order and left down
//   release NAME... keys released in reverse order
// A key is named as below or by the character it types unshifted on an US
// keyboard (a small letter, a digit, "/", ".", "-"), which KWin has unless
// told otherwise; it ends with 1 and a line on stderr where KWin offers no fake
// input with keys or a command is not understood.
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keys by protocol version 4: keyboard_key.
constexpr uint32_t versionWithKeys = 4;

struct Globals {
    org_kde_kwin_fake_input *fakeInput = nullptr;
    uint32_t version = 0;
};

void announced(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        globals->version = std::min(version, versionWithKeys);
        globals->fakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, globals->version));
    }
}

void withdrawn(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

std::optional<uint32_t> keyNamed(const std::string &name)
{
    static const std::map<std::string, uint32_t> keys = [] {
        std::map<std::string, uint32_t> named = {
            {"space", KEY_SPACE}, {"Return", KEY_ENTER}, {"Escape", KEY_ESC}, {"Tab", KEY_TAB},
            {"shift", KEY_LEFTSHIFT}, {"F10", KEY_F10}, {"Down", KEY_DOWN}, {"Up", KEY_UP},
            {"/", KEY_SLASH}, {".", KEY_DOT}, {"-", KEY_MINUS}, {"0", KEY_0},
        };
        const uint32_t rows[][2] = {{KEY_Q, KEY_P}, {KEY_A, KEY_L}, {KEY_Z, KEY_M}};
        const std::string rowLetters[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
        for (int row = 0; row < 3; ++row)
            for (uint32_t code = rows[row][0]; code <= rows[row][1]; ++code)
                named[std::string(1, rowLetters[row][code - rows[row][0]])] = code;
        for (char digit = '1'; digit <= '9'; ++digit)
            named[std::string(1, digit)] = KEY_1 + (digit - '1');
        return named;
    }();
    if (const auto found = keys.find(name); found != keys.end())
        return found->second;
    return std::nullopt;
}

class Input {
public:
    Input(wl_display *display, org_kde_kwin_fake_input *fakeInput)
        : m_display(display), m_fakeInput(fakeInput) {}

    void move(double x, double y)
    {
        org_kde_kwin_fake_input_pointer_motion_absolute(m_fakeInput, wl_fixed_from_double(x), wl_fixed_from_double(y));
    }
    void click()
    {
        org_kde_kwin_fake_input_button(m_fakeInput, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        org_kde_kwin_fake_input_button(m_fakeInput, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    }
    void key(uint32_t code, bool down)
    {
        org_kde_kwin_fake_input_keyboard_key(m_fakeInput, code,
            down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    }
    bool handled() { return wl_display_roundtrip(m_display) >= 0; }

private:
    wl_display *m_display;
    org_kde_kwin_fake_input *m_fakeInput;
};

// The codes of the named keys, none where a name is unknown.
std::optional<std::vector<uint32_t>> codesOf(std::istringstream &words)
{
    std::vector<uint32_t> codes;
    std::string name;
    while (words >> name) {
        const auto code = keyNamed(name);
        if (!code)
            return std::nullopt;
        codes.push_back(*code);
    }
    return codes;
}

bool run(Input &input, const std::string &line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "move") {
        double x = 0;
        double y = 0;
        if (!(words >> x >> y))
            return false;
        input.move(x, y);
    } else if (command == "click") {
        input.click();
    } else if (command == "key" || command == "hold" || command == "release") {
        const auto codes = codesOf(words);
        if (!codes)
            return false;
        if (command != "release")
            for (const uint32_t code : *codes)
                input.key(code, true);
        if (command != "hold")
            for (auto code = codes->rbegin(); code != codes->rend(); ++code)
                input.key(*code, false);
    } else {
        return false;
    }
    return input.handled();
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "kwin_input: no Wayland display\n";
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.fakeInput || globals.version < versionWithKeys) {
        std::cerr << "kwin_input: the compositor offers no fake input with keys (version "
                  << globals.version << ")\n";
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.fakeInput, "Pikol's tests", "The tests play the game");
    Input input(display, globals.fakeInput);
    // The devices appear with their first events: the program that starts
    // next finds a seat with a pointer and a keyboard.
    input.move(1, 1);
    input.key(KEY_LEFTSHIFT, true);
    input.key(KEY_LEFTSHIFT, false);
    if (!input.handled())
        return 1;
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        if (!run(input, line)) {
            std::cerr << "kwin_input: could not do \"" << line << "\"\n";
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    org_kde_kwin_fake_input_destroy(globals.fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
