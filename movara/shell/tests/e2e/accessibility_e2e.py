#!/usr/bin/python3
"""Every window a user can reach, as a screen reader meets it: each control that can be
pressed, ticked, typed into or chosen from, each list row and each picture has a name
on the accessibility bus. The windows are opened from the keyboard alone, by their
access keys: the start-up question, the options and the three selection dialogs from
them, the folder picker, the bird songs, the main window with a session, the countdown
window, the report program with its message and its date dialog. Last, the break prompt
comes up as an alert, and the bus tells that it appeared.

Runs on a desktop of its own with the accessibility bus:
    testing/desktop/desktop-session.sh --accessible \\
        movara/shell/tests/e2e/accessibility_e2e.py --program build/bin/movara \\
        --report build/bin/tallyrep --output OUT"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "testing" / "desktop"))

import accessible_tree as tree  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402
from movara_run import Programs, RunFailed, UserFolders, press_keys_in, screenshot, wait_for  # noqa: E402

# A first run that asks about the options, with every selection dialog within reach (music
# during stretches, messages after them), the countdown window on, and a break a minute
# after the session.
SETTINGS = {
    "Interval": 1,
    "NumStretches": 1,
    "StretchNowPos": 1,
    "AskOptions": 1,
    "AskQuit": 0,
    "Sound": 2,
    "WarningSound": 0,
    "VoiceInstruction": 0,
    "ShowMessages": 1,
    "ShowCountdown": 1,
    "SmartTimer": 0,
}

COUNTDOWN_BAR = "Time gone by until the next break"
PROMPT_TITLE = "Movara Control"

# What a user acts on or reads as a picture; labels and panes name nothing themselves.
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "text", "password text", "entry",
    "spin button", "list", "list box", "list item", "combo box", "slider", "table", "tree",
    "tree table", "page tab", "menu item", "check menu item", "radio menu item", "image", "animation",
    "progress bar",
}


def role(node):
    try:
        return node.getRoleName() if node is not None else ""
    except GLib.Error:
        return ""


def decorative(node, parent):
    """A message box's icon repeats what the message box's role and text already say."""
    return role(node) == "image" and role(parent) == "alert"


def unnamed(top):
    """The shown nodes of a window that a screen reader could not name."""
    missing = []
    for node in tree.descendants(top):
        if role(node) not in NAMED_ROLES or not tree.showing(node) or tree.name(node).strip():
            continue
        try:
            parent = node.parent
        except GLib.Error:
            parent = None
        if not decorative(node, parent):
            missing.append(f'{role(node)} in {role(parent)} "{tree.name(parent) if parent else ""}"')
    return missing


class Announcements:
    """What the program tells the bus as its windows appear."""

    KINDS = ("object:state-changed:showing", "window:create", "window:activate")

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in self.KINDS:
            self.listener.register(kind)

    def _heard(self, event):
        try:
            self.heard.append((event.type, event.source.get_role_name(), event.source.get_name()))
        except GLib.Error:
            pass

    def receive(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def alerts(self, title):
        self.receive()
        return [heard for heard in self.heard if heard[1:] == ("alert", title)]


class Tour:
    def __init__(self, program, report, folders):
        self.program = program
        self.report = report
        self.programs = Programs(folders)
        self.announcements = Announcements()
        self.checked = []
        self.problems = []

    def window(self, app, title, holding=None):
        """The program's shown window with that title (and holding a node of that name)."""
        self.announcements.receive()
        for top in app:
            if top is not None and tree.showing(top) and tree.name(top) == title:
                if holding is None or tree.control(top, holding):
                    return top
        return None

    def check(self, app, title, holding=None):
        top = wait_for(f'the window "{title}"', lambda: self.window(app, title, holding), 20)
        missing = unnamed(top)
        self.checked.append(title)
        # Every window is looked at before the run fails, so one run lists every gap.
        if missing:
            self.problems.append(f'"{title}" has controls without a name: ' + "; ".join(missing))
            print(f"  {self.problems[-1]}", flush=True)
        else:
            print(f'  every control of "{title}" has a name', flush=True)
        return top

    def close(self, app, title, keys="Escape"):
        press_keys_in(title, keys)
        wait_for(f'"{title}" to close', lambda: not self.window(app, title), 10)

    def reminder(self):
        process = self.programs.start(self.program)
        app = wait_for("movara on the accessibility bus", lambda: tree.listed(process), 30)
        self.check(app, "View Options")
        press_keys_in("View Options", "alt+y")
        self.check(app, "Options")
        for keys, title in (("alt+s", "Select Stretches"), ("alt+m", "Select Messages"), ("alt+u", "Select Sounds")):
            press_keys_in("Options", keys)
            self.check(app, title)
            if title == "Select Sounds":
                press_keys_in(title, "alt+b")
                self.check(app, "Select Directory")
                self.close(app, "Select Directory")
            self.close(app, title)
        self.close(app, "Options")
        self.check(app, "Movara", holding="End this Session")
        press_keys_in("Movara", "alt+b")
        self.check(app, "Bird Songs")
        self.close(app, "Bird Songs")
        # Ended by hand, the session hibernates at once, with the countdown on screen.
        press_keys_in("Movara", "alt+s")
        self.check(app, "Movara", holding=COUNTDOWN_BAR)
        return process, app

    def report_program(self):
        process = self.programs.start(self.report)
        app = wait_for("tallyrep on the accessibility bus", lambda: tree.listed(process), 30)
        # No answer recorded yet: the report says it found no tracker file.
        self.check(app, "Tracker Report")
        self.close(app, "Tracker Report", "Return")
        self.check(app, "Selection Report")
        press_keys_in("Selection Report", "alt+n")
        self.check(app, "Selection Report Criteria")
        self.close(app, "Selection Report Criteria")
        press_keys_in("Selection Report", "alt+F4")
        wait_for("tallyrep to end with its window", lambda: process.poll() is not None, 10)

    def prompt(self, app):
        wait_for("the break a minute after the session", lambda: self.window(app, PROMPT_TITLE), 90)
        prompt = self.check(app, PROMPT_TITLE)
        if role(prompt) != "alert":
            raise RunFailed(f'the prompt is a "{role(prompt)}" on the bus, not an alert')
        alerts = wait_for("the bus to tell that the alert appeared",
                          lambda: self.announcements.alerts(PROMPT_TITLE), 5)
        print(f"  heard: {alerts[0]}", flush=True)
        press_keys_in(PROMPT_TITLE, "alt+c")
        wait_for("the prompt to close", lambda: not self.window(app, PROMPT_TITLE), 10)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the movara executable")
    parser.add_argument("--report", required=True, help="the tallyrep executable")
    parser.add_argument("--output", required=True, type=pathlib.Path, help="where a failed run leaves its screenshot")
    arguments = parser.parse_args()

    folders = UserFolders("a11y")
    folders.write_settings(SETTINGS)
    tour = Tour(arguments.program, arguments.report, folders)
    try:
        _, app = tour.reminder()
        # The break comes a minute after the session; the report program fills the wait.
        tour.report_program()
        tour.prompt(app)
        if tour.problems:
            raise RunFailed("\n".join(tour.problems))
    except Exception as failure:
        print(f"FAILED: {failure}", flush=True)
        screenshot(arguments.output, "accessibility")
        if not isinstance(failure, RunFailed):
            raise
        return 1
    finally:
        tour.programs.stop_all()
        folders.remove()
    print("passed: " + ", ".join(f'"{title}"' for title in tour.checked), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
