#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard and the mouse of a headless mutter, through its remote
# desktop interface on the session bus: a remote-desktop session with a
# screen cast of the monitor (absolute pointer moves need its stream), then
# one command a line from stdin, each answered "ok" once mutter took it:
#   move X Y      the pointer to X Y of the monitor
#   click         the left button pressed and released
#   key NAME...   keys pressed in order and released in reverse ("shift F10")
#   hold NAME...  keys pressed in order and left down
#   release NAME... keys released in reverse order
#   type TEXT     the characters of the text, one after another
import sys
import time

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
CAST_NAME = "org.gnome.Mutter.ScreenCast"
LEFT_BUTTON = 0x110  # BTN_LEFT of linux/input-event-codes.h
KEYSYMS = {
    "space": 0x20, "Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09,
    "shift": 0xFFE1, "F10": 0xFFC7, "Down": 0xFF54, "Up": 0xFF52,
}


def keysym(name):
    return KEYSYMS[name] if name in KEYSYMS else ord(name)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    desktop = bus.get_object(BUS_NAME, "/org/gnome/Mutter/RemoteDesktop")
    session_path = desktop.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop")
    session = dbus.Interface(bus.get_object(BUS_NAME, session_path), "org.gnome.Mutter.RemoteDesktop.Session")
    session_id = bus.get_object(BUS_NAME, session_path).Get(
        "org.gnome.Mutter.RemoteDesktop.Session", "SessionId", dbus_interface="org.freedesktop.DBus.Properties")
    cast = bus.get_object(CAST_NAME, "/org/gnome/Mutter/ScreenCast")
    cast_path = cast.CreateSession({"remote-desktop-session-id": session_id},
                                   dbus_interface="org.gnome.Mutter.ScreenCast")
    cast_session = dbus.Interface(bus.get_object(CAST_NAME, cast_path), "org.gnome.Mutter.ScreenCast.Session")
    stream_path = cast_session.RecordMonitor("", {})
    loop = GLib.MainLoop()
    bus.add_signal_receiver(lambda node: loop.quit(), "PipeWireStreamAdded",
                            "org.gnome.Mutter.ScreenCast.Stream", CAST_NAME, stream_path)
    session.Start()
    GLib.timeout_add_seconds(60, loop.quit)
    loop.run()
    # The virtual devices appear with their first events: the program that
    # starts next finds a seat with a pointer and a keyboard.
    session.NotifyPointerMotionAbsolute(stream_path, 1.0, 1.0)
    session.NotifyKeyboardKeysym(KEYSYMS["shift"], True)
    session.NotifyKeyboardKeysym(KEYSYMS["shift"], False)
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move":
            session.NotifyPointerMotionAbsolute(stream_path, float(words[1]), float(words[2]))
        elif words[0] == "click":
            session.NotifyPointerButton(LEFT_BUTTON, True)
            session.NotifyPointerButton(LEFT_BUTTON, False)
        elif words[0] == "key":
            for name in words[1:]:
                session.NotifyKeyboardKeysym(keysym(name), True)
            for name in reversed(words[1:]):
                session.NotifyKeyboardKeysym(keysym(name), False)
        elif words[0] == "hold":
            for name in words[1:]:
                session.NotifyKeyboardKeysym(keysym(name), True)
        elif words[0] == "release":
            for name in reversed(words[1:]):
                session.NotifyKeyboardKeysym(keysym(name), False)
        elif words[0] == "type":
            for character in line[len("type "):].rstrip("\n"):
                session.NotifyKeyboardKeysym(keysym(character), True)
                session.NotifyKeyboardKeysym(keysym(character), False)
                # As a fast typist: a line edit's completion keeps up.
                time.sleep(0.02)
        print("ok", flush=True)
    session.Stop()


if __name__ == "__main__":
    main()
