#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the program playing MIDI with each soundfont given, as a user
runs it: started in a game folder whose sound.ini names the track, the audio
going to SDL's disk driver, which writes it into a FIFO this script reads.
Run by bench/midi.sh inside a virtual X server.

For each soundfont, side by side in each round:
 - peak resident memory (VmHWM) with each of the four MIDI tracks playing,
 - the time from exec to the first sound, and from the main window to it,
   on a quiet machine and with busy loops keeping both cores busy,
 - the time from "Ok" in the music window to the new track's first sound,
   the change made from a silent MIDI track the synthesizer plays,
 - the CPU share of the whole program while a MIDI track plays.
"""

import array
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Another build of the program to compare with, as PIKOL_PROGRAM.
PROGRAM = os.environ.get("PIKOL_PROGRAM", os.path.join(REPO, "build", "pikol"))
STARTUP_TIMER = os.path.join(REPO, "build", "bench", "pikol_startup_timer")
MAIN_TITLE = "PIKOL verze 1.1"
TRACKS = ["3.mid", "4.mid", "5.mid", "6.mid"]
# A sample above this (-50 dBFS) is sound; FluidSynth's dither stays far below.
SOUND = 100
CPU_SECONDS = 10
BUSY_LOOPS = int(os.environ.get("BUSY_LOOPS", "4"))
TICKS = os.sysconf("SC_CLK_TCK")

# Hudba in the main window, then the options and Ok of the music window, in
# pixels of the windows' client areas (their twips divided by 15).
MUSIC_BUTTON = (272, 140)
OPTION = {1: (16, 34), 3: (16, 80), 4: (56, 34), 5: (56, 56), 6: (56, 80)}
OK_BUTTON = (60, 120)


def silent_midi():
    """A well-formed MIDI file of one track that rests for 60 s."""
    track = bytes([0xDA, 0x00, 0xFF, 0x2F, 0x00])  # 11520 ticks of 96 a beat at 120 bpm
    return (b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big")
            + (96).to_bytes(2, "big") + b"MTrk" + len(track).to_bytes(4, "big") + track)


class Listener(threading.Thread):
    """Reads what SDL's disk driver writes into a FIFO and notes, for each
    piece, when it came and whether it holds sound."""

    def __init__(self, fifo):
        super().__init__(daemon=True)
        self.fifo = fifo
        self.pieces = []
        self.lock = threading.Lock()

    def run(self):
        with open(self.fifo, "rb", buffering=0) as audio:
            while True:
                data = audio.read(16384)
                if not data:
                    return
                now = time.monotonic()
                samples = array.array("h", data[: len(data) // 2 * 2])
                loud = bool(samples) and max(max(samples), -min(samples)) > SOUND
                with self.lock:
                    self.pieces.append((now, loud))

    def wait(self, after, loud, limit):
        """The time of the first piece after `after` that is (or is not)
        sound; None when none comes within `limit` seconds."""
        deadline = time.monotonic() + limit
        seen = 0
        while time.monotonic() < deadline:
            with self.lock:
                pieces = self.pieces[seen:]
                seen += len(pieces)
            for when, is_loud in pieces:
                if when > after and is_loud == loud:
                    return when
            time.sleep(0.005)
        return None


class Run:
    """One start of the program in `folder`, playing what sound.ini names."""

    def __init__(self, folder, font):
        self.fifo = os.path.join(folder, "audio.fifo")
        if os.path.exists(self.fifo):
            os.unlink(self.fifo)
        os.mkfifo(self.fifo)
        self.listener = Listener(self.fifo)
        self.listener.start()
        # The windows are found by their Czech captions.
        env = dict(os.environ, LANGUAGE="cs", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.fifo,
                   SDL_SOUNDFONTS=font)
        self.start = time.monotonic()
        # The program keeps the timer's output open: one line, not its end.
        timer = subprocess.Popen([STARTUP_TIMER, MAIN_TITLE, PROGRAM], cwd=folder, env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        main_ms, pid = timer.stdout.readline().split()
        timer.wait()
        self.main_window = float(main_ms) / 1000
        self.pid = int(pid)

    def first_sound(self, limit=30):
        """Seconds from exec to the first sound, None when none came."""
        when = self.listener.wait(self.start, True, limit)
        return None if when is None else when - self.start

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def peak_rss_mb(self):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return None

    def end(self):
        os.kill(self.pid, signal.SIGTERM)
        while os.path.exists(f"/proc/{self.pid}"):
            time.sleep(0.02)
        self.listener.join(5)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], stdout=subprocess.PIPE, text=True, check=True).stdout.split()


def click(title, position):
    window = xdotool("search", "--sync", "--onlyvisible", "--name", f"^{title}$")[0]
    xdotool("mousemove", "--window", window, str(position[0]), str(position[1]))
    xdotool("click", "1")


def choose_track(option):
    """Picks a track in the music window; the moment Ok is clicked."""
    click(MAIN_TITLE, MUSIC_BUTTON)
    click("Hudba", OPTION[option])
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Hudba$")[0]
    xdotool("mousemove", "--window", window, str(OK_BUTTON[0]), str(OK_BUTTON[1]))
    moment = time.monotonic()
    xdotool("click", "1")
    return moment


def game_folder(work, track):
    folder = os.path.join(work, "game")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(REPO, "assets", "game"), folder)
    with open(os.path.join(folder, "sound.ini"), "wb") as ini:
        ini.write(b"\r\n" + track.encode() + b"\r\n")
    return folder


def play_each_track(work, font, results):
    for track in TRACKS:
        run = Run(game_folder(work, track), font)
        sound = run.first_sound()
        if sound is not None:
            results["first sound"].append(sound - run.main_window)
            time.sleep(3)
            before = run.cpu_seconds()
            time.sleep(CPU_SECONDS)
            results["CPU %"].append(100 * (run.cpu_seconds() - before) / CPU_SECONDS)
        results[f"peak MB {track}"].append(run.peak_rss_mb())
        run.end()


def change_tracks(work, font, results):
    # Option 1 plays silence: a MIDI track of rests in place of the Ogg one.
    folder = game_folder(work, "1.sn2")
    with open(os.path.join(folder, "1.sn2"), "wb") as silent:
        silent.write(silent_midi())
    run = Run(folder, font)
    time.sleep(5)
    for track in TRACKS:
        moment = choose_track(int(track[0]))
        sound = run.listener.wait(moment, True, 30)
        results["track change"].append(None if sound is None else sound - moment)
        time.sleep(2)
        back = choose_track(1)
        run.listener.wait(back, False, 30)
        time.sleep(1)
    run.end()


def start_when_busy(work, font, results):
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(BUSY_LOOPS)]
    try:
        for track in TRACKS:
            run = Run(game_folder(work, track), font)
            sound = run.first_sound()
            results["first sound, busy"].append(None if sound is None else sound - run.main_window)
            run.end()
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()


def summary(values, scale, unit, digits=0):
    heard = [v * scale for v in values if v is not None]
    if not heard:
        return "none"
    text = f"{statistics.median(heard):.{digits}f} {unit} ({min(heard):.{digits}f}-{max(heard):.{digits}f})"
    missing = len(values) - len(heard)
    return text + (f", {missing} silent" if missing else "")


def main():
    # Each soundfont once, whatever links name it (Debian's default-GM ones).
    fonts = list(dict.fromkeys(os.path.realpath(font) for font in sys.argv[1:] if os.path.isfile(font)))
    rounds = int(os.environ.get("ROUNDS", "3"))
    results = {font: {} for font in fonts}
    with tempfile.TemporaryDirectory() as work:
        for _ in range(rounds):
            for font in fonts:
                measured = results[font]
                for key in ["first sound", "first sound, busy", "track change", "CPU %"] + [
                        f"peak MB {track}" for track in TRACKS]:
                    measured.setdefault(key, [])
                play_each_track(work, font, measured)
                change_tracks(work, font, measured)
                start_when_busy(work, font, measured)
    print(f"median (min-max) of {rounds} rounds, each track once a round")
    for font in fonts:
        measured = results[font]
        print(os.path.basename(font))
        print(f"  first sound after the main window:  {summary(measured['first sound'], 1000, 'ms')}")
        print(f"    with {BUSY_LOOPS} busy loops:             {summary(measured['first sound, busy'], 1000, 'ms')}")
        print(f"  track change, Ok to sound:          {summary(measured['track change'], 1000, 'ms')}")
        print(f"  CPU while MIDI plays:               {summary(measured['CPU %'], 1, '%', 2)} of one core")
        for track in TRACKS:
            print(f"  peak RSS, {track}:                   {summary(measured[f'peak MB {track}'], 1, 'MB', 1)}")


if __name__ == "__main__":
    main()
