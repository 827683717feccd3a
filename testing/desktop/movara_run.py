"""What the runs of the real programs on a desktop of their own (desktop-session.sh)
share: fresh folders with a settings file, waits with a deadline, and a screenshot of
the screen when a run fails."""

import os
import pathlib
import shutil
import struct
import subprocess
import tempfile
import time

SETTINGS_KEY = r"HKEY_CURRENT_USER\Software\Quenlo\Movara"
# A new user's first run that breaks every minute with the large prompt, quietly and
# without questions, finish pictures or the next-break window.
BREAK_EVERY_MINUTE = {
    "Interval": 1,
    "StretchNowPos": 1,
    "AskOptions": 0,
    "AskQuit": 0,
    "Sound": 0,
    "WarningSound": 0,
    "VoiceInstruction": 0,
    "ShowMessages": 0,
    "ShowCountdown": 0,
}
TRACKER_RECORD_SIZE = 264
TRACKER_ACTION_OFFSET = 6


class RunFailed(Exception):
    """A step of a run did not happen as it should; the message says which."""


def wait_for(what, check, seconds, every=0.2):
    """Polls check() until it gives something true, and returns that; fails once the
    deadline has passed."""
    print(f"waiting up to {seconds:g} s for {what}", flush=True)
    start = time.monotonic()
    while True:
        found = check()
        if found:
            print(f"  {what}: after {time.monotonic() - start:.1f} s", flush=True)
            return found
        if time.monotonic() - start >= seconds:
            raise RunFailed(f"waited {seconds:g} s in vain for {what}")
        time.sleep(every)


def wait_without(what, check, seconds, every=0.2):
    """Polls check() for the whole time given; fails as soon as it gives something true,
    for what must not happen."""
    print(f"watching {seconds:.0f} s for no {what}", flush=True)
    start = time.monotonic()
    while time.monotonic() - start < seconds:
        if check():
            raise RunFailed(f"{what} after {time.monotonic() - start:.1f} s")
        time.sleep(every)
    print(f"  no {what} in {seconds:.0f} s", flush=True)


class UserFolders:
    """The reminder's settings, data and temporary folders for one run, fresh and empty,
    so that a run starts as a new user's first one and never touches the real ones."""

    def __init__(self, purpose):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix=f"movara-{purpose}."))
        self.config = self.root / "config"
        self.data = self.root / "data"
        self.temporary = self.root / "tmp"
        for folder in (self.config, self.data, self.temporary):
            folder.mkdir()

    def write_settings(self, numbers):
        """Stores the settings as the registry file holds them, one DWORD a name."""
        lines = ["Windows Registry Editor Version 5.00", "", f"[{SETTINGS_KEY}]"]
        lines += [f'"{name}"=dword:{value:08x}' for name, value in numbers.items()]
        (self.config / "registry.reg").write_text("\r\n".join(lines) + "\r\n")

    def environment(self):
        environment = dict(os.environ)
        environment.update(
            MOVARA_CONFIG_DIR=str(self.config),
            MOVARA_DATA_DIR=str(self.data),
            TMPDIR=str(self.temporary),
        )
        return environment

    def left_in_temporary(self):
        return sorted(str(p.relative_to(self.temporary)) for p in self.temporary.rglob("*"))

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Programs:
    """The programs a run starts, with the user's folders; all of them end with the run."""

    def __init__(self, folders):
        self.folders = folders
        self.started = []

    def start(self, *command, **options):
        print("starting: " + " ".join(command), flush=True)
        process = subprocess.Popen(command, env=self.folders.environment(), **options)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in self.started:
            stop(process)
        self.started.clear()


def stop(process, seconds=5):
    """Ends a program, asking first, then forcing."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def screenshot(folder, name):
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / f"{name}.png"
    taken = subprocess.run(["import", "-window", "root", str(path)], timeout=30, check=False)
    print(f"screenshot: {path}" if taken.returncode == 0 else "screenshot failed", flush=True)


def tracker_actions(folders):
    """The action codes of the records in the reminder's tracker file, in order."""
    path = folders.data / "VUZUZEV.STT"
    if not path.exists():
        raise RunFailed(f"no tracker file {path}")
    data = path.read_bytes()
    if len(data) % TRACKER_RECORD_SIZE:
        raise RunFailed(f"tracker file of {len(data)} bytes: not whole {TRACKER_RECORD_SIZE}-byte records")
    return [struct.unpack_from("<h", data, at + TRACKER_ACTION_OFFSET)[0]
            for at in range(0, len(data), TRACKER_RECORD_SIZE)]


def run_in_fresh_folders(purpose, run, on_failure=lambda: None):
    """Calls run(folders, programs) with fresh folders, ends every program it started and
    removes the folders; says how it went and gives the exit status of the run."""
    folders = UserFolders(purpose)
    programs = Programs(folders)
    try:
        run(folders, programs)
    except Exception as failure:
        print(f"FAILED: {failure}", flush=True)
        on_failure()
        if not isinstance(failure, RunFailed):
            raise
        return 1
    finally:
        programs.stop_all()
        folders.remove()
    print("passed", flush=True)
    return 0
