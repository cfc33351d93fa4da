# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of the program on the accessibility bus, as it
plays: the result after "Stop", the first item of a menu opened from the
keyboard highlighted, and the focus back in the settings window after each
dialog closes. Run by screenreaderbus_test.sh inside an X server, a window
manager and a session bus with the accessibility bus running.

    screenreaderbus.py PROGRAM GAME_FOLDER PICTURE
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

program, game_folder, picture = sys.argv[1:4]
failures = []
focused = []  # every object that took the focus, in order


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1:
        focused.append(event.source)


def pump_until(what, condition, seconds=60):
    """Lets the events come in until the condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            if condition():
                return True
        except Exception:  # an object gone meanwhile: ask again
            pass
        time.sleep(0.05)
    print(f"gave up waiting: {what}")
    return False


def check(what, holds):
    print(("ok: " if holds else "FAILED: ") + what)
    if not holds:
        failures.append(what)


def window_of(accessible):
    while accessible.parent and accessible.parent.getRole() != pyatspi.ROLE_APPLICATION:
        accessible = accessible.parent
    return accessible


def last_focus():
    return focused[-1] if focused else None


def focus_is(name, role, window):
    """The last object to take the focus is this one, in this window."""
    def holds():
        now = last_focus()
        return (now is not None and now.name == name and now.getRole() == role
                and window_of(now).name == window)
    return holds


def focus_in_window(window):
    def holds():
        now = last_focus()
        return (now is not None and window_of(now).name == window
                and window_of(now).getState().contains(pyatspi.STATE_ACTIVE))
    return holds


def keys(*names):
    focused.clear()
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
game = subprocess.Popen([program], cwd=game_folder, env=environment)
try:
    settings = "Nastavení:"
    main = "PIKOL verze 1.1"
    if not pump_until("Start with the focus", focus_is("Start", pyatspi.ROLE_PUSH_BUTTON, main)):
        sys.exit(1)
    start = last_focus()

    # Two games: each result is heard with "Start" as it takes the focus back.
    for game_number in (1, 2):
        keys("space")
        check(f"game {game_number}: Stop has the focus",
              pump_until("Stop", focus_is("Stop", pyatspi.ROLE_PUSH_BUTTON, main)))
        check(f"game {game_number}: Start has no result while the game runs", start.description == "")
        keys("space")
        check(f"game {game_number}: Start has the focus again",
              pump_until("Start", focus_is("Start", pyatspi.ROLE_PUSH_BUTTON, main)))
        result = re.fullmatch(r"([0-6]), ([0-6]), ([0-6]): (\d+) bodů", last_focus().description)
        check(f"game {game_number}: the result is told: {last_focus().description!r}",
              result is not None and "".join(result.groups()[:3]) == result.group(4))
    keys("Tab")
    check("the result goes when the focus leaves Start",
          pump_until("Nastavení", focus_is("Nastavení", pyatspi.ROLE_PUSH_BUTTON, main)) and start.description == "")

    # The settings window: its list says its current scheme when it takes the focus.
    keys("space")
    pump_until("the settings window", focus_is("Ok", pyatspi.ROLE_PUSH_BUTTON, settings))
    keys("Tab", "Down")
    check("the list's current scheme has the focus",
          pump_until("a scheme", lambda: last_focus().getRole() == pyatspi.ROLE_LIST_ITEM
                     and window_of(last_focus()).name == settings))
    scheme = last_focus().name
    keys("Tab", "shift+Tab")
    check("the list, taking the focus again, says its current scheme last",
          pump_until("the scheme", focus_is(scheme, pyatspi.ROLE_LIST_ITEM, settings), seconds=10))

    first_item = "Nové schéma z obrázků…"
    for menu_key in ("shift+F10", "Menu"):
        keys(menu_key)
        check(f"{menu_key}: the menu's first item is highlighted",
              pump_until("the menu's first item", lambda: last_focus().name == first_item
                         and last_focus().getRole() == pyatspi.ROLE_MENU_ITEM))
        keys("Escape")
        check(f"{menu_key}: Esc gives the list the focus back",
              pump_until("the list", focus_is(scheme, pyatspi.ROLE_LIST_ITEM, settings)))

    # The file dialog, closed by Esc.
    keys("shift+F10")
    pump_until("the menu's first item", lambda: last_focus().name == first_item)
    keys("Return")
    check("the file dialog has the focus",
          pump_until("the file dialog", lambda: window_of(last_focus()).name.startswith("Vyber")))
    keys("Escape")
    check("Esc in the file dialog gives the focus back to the settings window",
          pump_until("the settings window", focus_in_window(settings)))

    # The name dialog, closed by Esc.
    keys("shift+F10")
    pump_until("the menu's first item", lambda: last_focus().name == first_item)
    keys("Return")
    pump_until("the file dialog", lambda: window_of(last_focus()).name.startswith("Vyber"))
    type_text(picture)
    keys("Return")
    check("the name dialog has the focus",
          pump_until("the name dialog", lambda: window_of(last_focus()).name == "Nové schéma"))
    keys("Escape")
    check("Esc in the name dialog gives the focus back to the settings window",
          pump_until("the settings window", focus_in_window(settings)))

    # The delete question, answered "Ne" by Esc.
    keys("shift+F10")
    pump_until("the menu's first item", lambda: last_focus().name == first_item)
    keys("Down", "Return")
    check("the delete question has the focus",
          pump_until("the question", lambda: window_of(last_focus()).name == "PIKOL"))
    keys("Escape")
    check("Esc in the delete question gives the focus back to the settings window",
          pump_until("the settings window", focus_in_window(settings)))

    # A message: a scheme that does not exist, made active by "Ok".
    keys("Tab", "ctrl+a")
    type_text("nic.schm")
    keys("shift+Tab", "shift+Tab", "space")
    check("the message has the focus",
          pump_until("the message", lambda: window_of(last_focus()).name == "PIKOL"))
    keys("Escape")
    check("Esc in the message gives the focus back to the settings window",
          pump_until("the settings window", focus_in_window(settings)))
finally:
    game.terminate()
    game.wait()

sys.exit(1 if failures else 0)
