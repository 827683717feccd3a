"""Finds and presses a program's controls through the accessibility bus, by the names a
screen reader reads out, as a user's assistive tool would."""

import pyatspi
from gi.repository import Atspi, GLib

from movara_run import RunFailed


def application(pid):
    """The program with that process id as the accessibility bus lists it, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                # Read afresh on every query: a cached tree keeps windows that have gone.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        except GLib.Error:
            continue
    return None


def listed(process):
    """The running program as the accessibility bus lists it; a program that has ended
    ends the run at once."""
    if process.poll() is not None:
        raise RunFailed(f"{process.args[0]} ended with status {process.returncode}")
    return application(process.pid)


def _children(node):
    try:
        return [child for child in node if child is not None]
    except GLib.Error:
        return []


def _is(node, state):
    try:
        return node.getState().contains(state)
    except GLib.Error:
        return False


def showing(node):
    return node is not None and _is(node, pyatspi.STATE_SHOWING)


def active(node):
    return node is not None and _is(node, pyatspi.STATE_ACTIVE)


def name(node):
    try:
        return node.name
    except GLib.Error:
        return ""


def descendants(node):
    pending = _children(node)
    while pending:
        current = pending.pop(0)
        yield current
        pending.extend(_children(current))


def showing_window_with(app, text):
    """The program's shown top-level window that holds a control named text."""
    if app is None:
        return None
    for top in _children(app):
        if showing(top) and any(name(n) == text for n in descendants(top)):
            return top
    return None


def control(top, text):
    """The first shown control named text within a window."""
    if top is None:
        return None
    return next((n for n in descendants(top) if name(n) == text and showing(n)), None)


def press(node):
    """Runs the control's default action (a button's press)."""
    node.queryAction().doAction(0)
