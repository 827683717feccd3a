#!/usr/bin/python3
"""Breaks from start to end, as a user meets them: the reminder started at log-on, its
first break's prompt after a minute, Alt+B, the session in the main window, the finish
window that closes by itself, the main window hidden again. Then, with no key or mouse
input from the user, the next prompt answered through the accessibility bus with a
delay of a minute, and the break after it passed over, since nobody is at the desk. The
tracker holds the two answers. Then, with the user back at the desk, a presentation full
screen when the next break falls due: the break waits, records nothing, and its prompt
comes as soon as the presentation ends. Last, a second start that brings the running copy
forward, and a clean end on SIGTERM that leaves nothing in the temporary folder.

Runs on a desktop of its own with the accessibility bus:
    testing/desktop/desktop-session.sh --accessible \\
        movara/shell/tests/e2e/session_e2e.py --program build/bin/movara --output OUT

--demo checks the desktop alone, with the exercise demo instead of the reminder: the
accessibility bus lists it, and its Next button is found by name and pressed."""

import argparse
import pathlib
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "testing" / "desktop"))

import accessible_tree as tree  # noqa: E402
from movara_run import (BREAK_EVERY_MINUTE, RunFailed, press_keys_in, run_in_fresh_folders,  # noqa: E402
                        screenshot, stop, tracker_actions, wait_for, wait_without)

# Each break plays one exercise.
SETTINGS = dict(BREAK_EVERY_MINUTE, NumStretches=1)

PROMPT_TEXT = "Time To Vuzuzev!"
PROMPT_TITLE = "Movara Control"
DELAY_ONE_MINUTE = "Delay for 1 Minute"
CANCEL = "Cancel this Vuzuzev"
PRESENTATION_TITLE = "Presentation"
END_SESSION = "End this Session"
FINISH_TITLE = "Movara"
FINISHED = "Finished!"
NEXT_BREAK = "Next stretch in 1 minute."
# The finish window's own time; the bounds allow for the polls of the accessibility bus.
FINISH_SECONDS = (3, 6)
# A break never comes sooner than its minute, give or take the polls.
EARLIEST_BREAK = 55
BREAK_DEADLINE = 90
DELAY_SECONDS = 60
# How long past its due time a passed-over or waiting break is watched for a prompt.
PAST_DUE = 30
# A waiting break is asked for at the activity timer's next look, every 5 seconds.
FREE_AGAIN_SECONDS = 10
BEGIN = 1
DELAYED_ONE_MINUTE = 3
CANCELLED = 6
# The demo's step buttons carry arrows for captions.
DEMO_NEXT = ">"


class UserAtDesk:
    """Moves the mouse now and then, so that the reminder sees someone at the desk and
    does not pass over the break."""

    def __init__(self):
        self.last = 0.0
        self.right = False

    def move(self):
        if time.monotonic() - self.last < 2:
            return
        self.last = time.monotonic()
        self.right = not self.right
        subprocess.run(["xdotool", "mousemove", "400" if self.right else "300", "300"], check=False)


def active_title():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True,
                          check=False).stdout.strip()


class Break:
    """The reminder's first copy through one break, step by step."""

    def __init__(self, program, folders, programs):
        self.program = program
        self.folders = folders
        self.programs = programs
        folders.write_settings(SETTINGS)
        self.first = programs.start(program, "-STARTUP")
        self.started = time.monotonic()
        self.app = wait_for("movara on the accessibility bus", lambda: tree.listed(self.first), 30)

    def window_with(self, text):
        """The program's shown window that holds a control named text."""
        tree.listed(self.first)
        return tree.showing_window_with(self.app, text)

    def main_window(self):
        """The main window while it shows a session: the window with its end button."""
        return self.window_with(END_SESSION)

    def prompt(self):
        return self.window_with(PROMPT_TEXT)

    @staticmethod
    def check_not_early(what, since):
        after = time.monotonic() - since
        if after < EARLIEST_BREAK:
            raise RunFailed(f"{what} came {after:.0f} s after the countdown began; the interval is a minute")

    def answer_first_prompt(self):
        user = UserAtDesk()

        def prompt_shown():
            user.move()
            return self.prompt()

        prompt = wait_for(f'the prompt "{PROMPT_TEXT}"', prompt_shown, 120)
        self.check_not_early("the first prompt", self.started)
        # The last input the user gives: from here on nothing types or moves the mouse.
        press_keys_in(PROMPT_TITLE, "alt+b")
        wait_for("the prompt to close", lambda: not tree.showing(prompt), 10)

    def play_session(self):
        main = wait_for(f'the main window with a session ("{END_SESSION}")', self.main_window, 15)
        print(f'  titled "{tree.name(main)}"', flush=True)
        # One exercise, then the finish window.
        finish = wait_for(f'the finish window ("{FINISHED}")', lambda: self.window_with(FINISHED), 120)
        shown = time.monotonic()
        if tree.name(finish) != FINISH_TITLE:
            raise RunFailed(f'the finish window is titled "{tree.name(finish)}", not "{FINISH_TITLE}"')
        if not tree.control(finish, NEXT_BREAK):
            raise RunFailed(f'the finish window does not say "{NEXT_BREAK}"')
        wait_for("the finish window to close by itself", lambda: not tree.showing(finish), 10)
        lasted = time.monotonic() - shown
        if not FINISH_SECONDS[0] <= lasted <= FINISH_SECONDS[1]:
            raise RunFailed(f"the finish window closed after {lasted:.1f} s, not about 4 s")
        wait_for("the main window to hide", lambda: not self.main_window(), 5)
        self.hibernated = time.monotonic()

    def delay_second_prompt(self):
        """Presses the delay through the accessibility bus, which the reminder does not
        take for the user's input."""
        prompt = wait_for(f'the second prompt "{PROMPT_TEXT}"', self.prompt, BREAK_DEADLINE)
        self.check_not_early("the second prompt", self.hibernated)
        button = tree.control(prompt, DELAY_ONE_MINUTE)
        if not button:
            raise RunFailed(f'the prompt has no button "{DELAY_ONE_MINUTE}"')
        print(f'pressing "{DELAY_ONE_MINUTE}" through the accessibility bus', flush=True)
        tree.press(button)
        self.delayed = time.monotonic()
        wait_for("the prompt to close", lambda: not tree.showing(prompt), 10)

    def pass_over_third_break(self):
        """No input since the second prompt: the break a minute after it shows nothing."""
        watched = self.delayed + DELAY_SECONDS + PAST_DUE - time.monotonic()
        wait_without(f'prompt "{PROMPT_TEXT}" (nobody was at the desk)', self.prompt, watched)

    def wait_out_a_presentation(self, presentation):
        """The break passed over restarted the countdown; the next one falls due during a
        full-screen presentation, waits for it, and comes once it ends."""
        show = self.programs.start(presentation)
        wait_for(f'the presentation in front ("{PRESENTATION_TITLE}")', lambda: active_title() == PRESENTATION_TITLE,
                 15)
        user = UserAtDesk()

        def prompt_shown():
            user.move()
            return self.prompt()

        # Due a minute after the break passed over; watched well past that.
        watched = self.delayed + 2 * DELAY_SECONDS + PAST_DUE - time.monotonic()
        wait_without(f'prompt "{PROMPT_TEXT}" (a presentation is full screen)', prompt_shown, watched)
        self.check_tracker([BEGIN, DELAYED_ONE_MINUTE])
        print("ending the presentation", flush=True)
        stop(show)
        prompt = wait_for(f'the prompt "{PROMPT_TEXT}" once the presentation ended', prompt_shown,
                          FREE_AGAIN_SECONDS)
        button = tree.control(prompt, CANCEL)
        if not button:
            raise RunFailed(f'the prompt has no button "{CANCEL}"')
        tree.press(button)
        wait_for("the prompt to close", lambda: not tree.showing(prompt), 10)

    def check_tracker(self, wanted):
        actions = tracker_actions(self.folders)
        if actions != wanted:
            raise RunFailed(f"tracker actions {actions}, wanted {wanted}")
        print(f"tracker: actions {actions}", flush=True)

    def start_again(self):
        second = self.programs.start(self.program)
        try:
            status = second.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise RunFailed("the second start is still running after 15 s") from None
        if status != 0:
            raise RunFailed(f"the second start ended with status {status}")
        wait_for("the running copy's main window in front", lambda: tree.active(self.main_window()), 10)

    def terminate(self):
        print("sending SIGTERM", flush=True)
        self.first.send_signal(signal.SIGTERM)
        try:
            status = self.first.wait(timeout=5)
        except subprocess.TimeoutExpired:
            raise RunFailed("movara still runs 5 s after SIGTERM") from None
        if status not in (0, -signal.SIGTERM):
            raise RunFailed(f"movara ended with status {status} on SIGTERM")
        left = self.folders.left_in_temporary()
        if left:
            raise RunFailed(f"left in the temporary folder: {', '.join(left)}")


def run_break(program, presentation, folders, programs):
    run = Break(program, folders, programs)
    run.answer_first_prompt()
    run.play_session()
    run.check_tracker([BEGIN])
    run.delay_second_prompt()
    run.check_tracker([BEGIN, DELAYED_ONE_MINUTE])
    run.pass_over_third_break()
    run.check_tracker([BEGIN, DELAYED_ONE_MINUTE])
    run.wait_out_a_presentation(presentation)
    run.check_tracker([BEGIN, DELAYED_ONE_MINUTE, CANCELLED])
    run.start_again()
    run.terminate()


def run_demo(program, _presentation, folders, programs):
    demo = programs.start(program, "--play-stretch", "1")
    app = wait_for("the exercise demo on the accessibility bus", lambda: tree.listed(demo), 30)

    def frame():
        label = next((n for n in tree.descendants(app) if tree.name(n).startswith("Frame: ")), None)
        return int(re.sub(r"\D", "", tree.name(label)) or -1) if label else -1

    button = wait_for(f'the button "{DEMO_NEXT}"', lambda: tree.control(app, DEMO_NEXT), 20)
    # Past the first hold, so that a restart shows as a lower frame for a while.
    played = wait_for("the animation past frame 20", lambda: (f := frame()) > 20 and f, 30)
    tree.press(button)
    wait_for(f"the exercise to start again (it was at frame {played})", lambda: 0 <= frame() < played, 10)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the movara executable")
    parser.add_argument("--output", required=True, type=pathlib.Path, help="where a failed run leaves its screenshot")
    parser.add_argument("--presentation", help="a program that shows one window full screen until it is ended")
    parser.add_argument("--demo", action="store_true", help="check the desktop with the exercise demo only")
    arguments = parser.parse_args()
    if not arguments.demo and not arguments.presentation:
        parser.error("the break run needs --presentation")

    run = run_demo if arguments.demo else run_break
    return run_in_fresh_folders("e2e",
                                lambda folders, programs: run(arguments.program, arguments.presentation, folders,
                                                              programs),
                                lambda: screenshot(arguments.output, "demo" if arguments.demo else "break"))


if __name__ == "__main__":
    sys.exit(main())
