#!/usr/bin/python3
"""The reminder in a Wayland session, where the compositor tells it of the user's input:
the first break's prompt after a minute, left alone until it closes by itself; the break
a minute after that passed over, since nobody touched the keyboard since the prompt; then
a key typed (wtype, through the compositor's virtual keyboard) and the next break's
prompt, since someone is at the desk again. The tracker holds the unanswered prompt.

Runs in a Wayland session of its own:
    testing/desktop/wayland-session.sh movara/shell/tests/e2e/wayland_away_e2e.py --program build/bin/movara"""

import argparse
import json
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "testing" / "desktop"))

from movara_run import (BREAK_EVERY_MINUTE, RunFailed, run_in_fresh_folders, tracker_actions,  # noqa: E402
                        wait_for, wait_without)

# The smart timer would move the breaks while nobody is at the desk.
SETTINGS = dict(BREAK_EVERY_MINUTE, SmartTimer=0)
PROMPT_TITLE = "Movara Control"
NO_ANSWER = 7
# A break never comes sooner than its minute, give or take the polls.
EARLIEST_BREAK = 55
BREAK_DEADLINE = 90
# The prompt's own minute, with room for the polls.
PROMPT_DEADLINE = 75
# How long past its due time a passed-over break is watched for a prompt.
PAST_DUE = 15


def titles(node):
    """The titles of every window in sway's tree below node."""
    if node.get("type") in ("con", "floating_con") and node.get("name"):
        yield node["name"]
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from titles(child)


class WaylandBreaks:
    def __init__(self, program, folders, programs):
        self.folders = folders
        folders.write_settings(SETTINGS)
        self.stderr = folders.root / "stderr.txt"
        with self.stderr.open("w") as errors:
            self.process = programs.start(program, "-STARTUP", stderr=errors)
        self.started = time.monotonic()

    def prompt(self):
        if self.process.poll() is not None:
            raise RunFailed(f"movara ended with status {self.process.returncode}: {self.stderr.read_text()}")
        tree = subprocess.run(["swaymsg", "-r", "-t", "get_tree"], capture_output=True, text=True, timeout=10,
                              check=True).stdout
        return PROMPT_TITLE in titles(json.loads(tree))

    def check_source(self):
        said = self.stderr.read_text()
        if "cannot tell when you are away" in said:
            raise RunFailed(f"no activity source on Wayland: {said.strip()}")

    def leave_first_prompt_alone(self):
        wait_for(f'the prompt "{PROMPT_TITLE}"', self.prompt, BREAK_DEADLINE)
        after = time.monotonic() - self.started
        if after < EARLIEST_BREAK:
            raise RunFailed(f"the first prompt came {after:.0f} s after the start; the interval is a minute")
        self.check_source()
        wait_for("the prompt to close by itself", lambda: not self.prompt(), PROMPT_DEADLINE)
        self.closed = time.monotonic()
        actions = tracker_actions(self.folders)
        if actions != [NO_ANSWER]:
            raise RunFailed(f"tracker actions {actions}, wanted [{NO_ANSWER}]")

    def pass_over_second_break(self):
        watched = self.closed + 60 + PAST_DUE - time.monotonic()
        wait_without(f'prompt "{PROMPT_TITLE}" (nobody was at the desk)', self.prompt, watched)

    def type_and_get_third_prompt(self):
        print("typing a key through the compositor", flush=True)
        subprocess.run(["wtype", "-k", "Shift_L"], timeout=10, check=True)
        # The passed-over break started the next minute when it fell due.
        deadline = self.closed + 60 + BREAK_DEADLINE
        wait_for(f'the prompt "{PROMPT_TITLE}" (someone is at the desk)', self.prompt, deadline - time.monotonic())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the movara executable")
    arguments = parser.parse_args()
    if not subprocess.run(["swaymsg", "-t", "get_version"], capture_output=True, check=False).returncode == 0:
        parser.error("no sway session: run it through testing/desktop/wayland-session.sh")

    def run(folders, programs):
        breaks = WaylandBreaks(arguments.program, folders, programs)
        breaks.leave_first_prompt_alone()
        breaks.pass_over_second_break()
        breaks.type_and_get_third_prompt()

    return run_in_fresh_folders("wayland", run)

if __name__ == "__main__":
    sys.exit(main())
