"""What an installed copy of Movara must hold, and how to try its programs as a user would.

Shared by the install-tree test and the check of the Debian package; the programs run with
fresh settings, data and temporary folders, and with none of the MOVARA_* overrides, so that
they find their files from where they are installed.
"""

import os
import re
import signal
import struct
import subprocess
import tempfile
import time
from pathlib import Path

APP_ID = "com.quenlo.Movara"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PROGRAMS = ("movara", "tallyrep")
PRIVATE_LIBRARIES = ("libwndlink.so", "libmovara_media.so")

# Paths below the prefix; the icons are added below.
EXPECTED_FILES = [
    "bin/movara",
    "bin/tallyrep",
    "lib/movara/libwndlink.so",
    "lib/movara/libmovara_media.so",
    "share/movara/VUZUZEV.LNG",
    "share/movara/TRACK.LNG",
    "share/movara/STRTCH01.dat",
    "share/movara/stretch.wav",
    "share/movara/done.wav",
    "share/movara/Vuzuzev.html",
    "share/movara/Ergo.html",
    f"share/applications/{APP_ID}.desktop",
    f"share/applications/{APP_ID}.TrackerReport.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/man/man1/movara.1.gz",
    "share/man/man1/tallyrep.1.gz",
    "share/doc/movara/copyright",
    "share/doc/movara/changelog.gz",
]
EXPECTED_FILES += [f"share/icons/hicolor/scalable/apps/{p}.svg" for p in PROGRAMS]
EXPECTED_FILES += [f"share/icons/hicolor/{s}x{s}/apps/{p}.png" for p in PROGRAMS for s in ICON_SIZES]

# Answers in a small tracker file, and the counts the report must print for them.
TRACKER_ACTIONS = (1, 1, 6, 7)
EXPECTED_COUNTS = ["Vuzuzev Now: 2", "Vuzuzev In One: 0", "Vuzuzev In Five: 0", "Cancel this Vuzuzev: 1",
                   "Timed Out: 1"]

# Day number, time number, answer code, user, machine: 264 bytes, little-endian, no gaps.
TRACKER_RECORD = struct.Struct("<hih128s128s")

PATIENCE_SECONDS = 60


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def missing_files(prefix):
    return [path for path in EXPECTED_FILES if not (Path(prefix) / path).is_file()]


def png_size(path):
    header = Path(path).read_bytes()[:24]
    check(header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG file")
    return struct.unpack(">II", header[16:24])


def wrong_icon_sizes(prefix):
    wrong = []
    for program in PROGRAMS:
        for size in ICON_SIZES:
            path = Path(prefix) / f"share/icons/hicolor/{size}x{size}/apps/{program}.png"
            if png_size(path) != (size, size):
                wrong.append(f"{path}: {png_size(path)}")
    return wrong


def user_environment(folder):
    """A user's environment with fresh folders of its own and no MOVARA_* overrides."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("MOVARA_")}
    for name in ("config", "data", "tmp", "runtime"):
        (Path(folder) / name).mkdir(mode=0o700, exist_ok=True)
    env.update(MOVARA_CONFIG_DIR=str(Path(folder) / "config"), MOVARA_DATA_DIR=str(Path(folder) / "data"),
               TMPDIR=str(Path(folder) / "tmp"), XDG_RUNTIME_DIR=str(Path(folder) / "runtime"),
               LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    env.pop("LANGUAGE", None)
    return env


def write_tracker(path, actions):
    with open(path, "wb") as tracker:
        for i, action in enumerate(actions):
            tracker.write(TRACKER_RECORD.pack(10000, 36000 + i, action, b"user".ljust(128), b"desk".ljust(128)))


def run_briefly(arguments, env):
    """Runs a program that should end by itself, and gives its result."""
    try:
        return subprocess.run([str(a) for a in arguments], env=env, capture_output=True, text=True,
                              timeout=PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(str(a) for a in arguments)} did not end within {PATIENCE_SECONDS} s")


def check_version(program, env):
    result = run_briefly([program, "--version"], env)
    check(result.returncode == 0 and re.fullmatch(rf"{Path(program).name} \d+\.\d+\.\d+\n", result.stdout),
          f"{program} --version ended with {result.returncode} and printed {result.stdout!r}")


def check_report_counts(tallyrep, folder):
    """tallyrep tells its version and counts every kind of answer in a tracker file, without a display."""
    tracker = Path(folder) / "VUZUZEV.STT"
    write_tracker(tracker, TRACKER_ACTIONS)
    env = user_environment(folder)
    env.pop("DISPLAY", None)
    check_version(tallyrep, env)
    result = run_briefly([tallyrep, "--counts", tracker], env)
    check(result.returncode == 0, f"tallyrep --counts ended with {result.returncode}: {result.stderr}")
    check(result.stdout.splitlines() == EXPECTED_COUNTS, f"tallyrep --counts printed {result.stdout!r}")


def mapped_files(pid):
    try:
        with open(f"/proc/{pid}/maps") as maps:
            return {line.split(maxsplit=5)[5].strip() for line in maps if len(line.split(maxsplit=5)) == 6}
    except FileNotFoundError:
        return set()


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {PATIENCE_SECONDS} s waiting for {what}")
        time.sleep(0.1)


def window_titled(title, env):
    found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], env=env, capture_output=True)
    return found.returncode == 0


class Started:
    """A program started in the background, its stderr kept for the failure message."""

    def __init__(self, arguments, env, folder):
        self.name = " ".join(str(a) for a in arguments)
        handle, errors_path = tempfile.mkstemp(dir=folder, suffix=".stderr")
        os.close(handle)
        self.errors = Path(errors_path)
        with open(self.errors, "wb") as errors:
            self.process = subprocess.Popen([str(a) for a in arguments], env=env, stdout=subprocess.DEVNULL,
                                            stderr=errors)

    def running(self):
        return self.process.poll() is None

    def stderr(self):
        return self.errors.read_text(errors="replace")

    def check_running(self):
        check(self.running(), f"{self.name} ended with {self.process.returncode}: {self.stderr()}")

    def end(self):
        if self.running():
            self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(f"{self.name} did not end on SIGTERM")


def check_reminder(movara, library_folder, folder, foreign_paths=()):
    """The reminder starts, finds the window-finder library, its exercises and its media
    library where they are installed, lets only one copy run, and ends on SIGTERM."""
    env = user_environment(folder)
    library_folder = Path(os.path.realpath(library_folder))
    first = Started([movara, "-STARTUP"], env, folder)
    try:
        wait_until(lambda: not first.running() or window_titled("Movara", env), "the reminder's window")
        first.check_running()
        check(str(library_folder / "libwndlink.so") in mapped_files(first.process.pid),
              f"the reminder did not load {library_folder / 'libwndlink.so'}")
        second = run_briefly([movara], env)
        check(second.returncode == 0, f"a second start ended with {second.returncode}: {second.stderr}")
        first.check_running()
        installed = str(Path(os.path.realpath(movara)).parent.parent) + "/"
        foreign = [f for f in mapped_files(first.process.pid)
                   if not f.startswith(installed) and any(f.startswith(str(p) + "/") for p in foreign_paths)]
        check(not foreign, f"the reminder maps files from outside its installed copy: {foreign}")
    finally:
        status = first.end()
    check(status == 0, f"the reminder ended with {status} on SIGTERM: {first.stderr()}")

    player = Started([movara, "--play-stretch", "1"], env, folder)
    media = str(library_folder / "libmovara_media.so")
    try:
        wait_until(lambda: not player.running() or media in mapped_files(player.process.pid),
                   "the exercise to play")
        player.check_running()
    finally:
        player.end()
