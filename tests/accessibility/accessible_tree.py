"""What the accessibility checks share: a failure named for the check, a bounded wait for a
condition, the tree below a node, a program's accessible application, a key pressed and the
events heard while something is done."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Every wait is bounded for a loaded machine and ends as soon as its condition holds.
WAIT_SECONDS = 60
# What a failure's message starts with: the build or the check, set by the script that runs.
name = "check"


def fail(message):
    sys.exit(f"{name}: {message}")


def wait_for(what, condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    fail(f"no {what} within {WAIT_SECONDS} s")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(pid):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None
    return wait_for("accessible application", find)


def key(key_name):
    subprocess.run(["xdotool", "key", key_name], check=True)


def run_listening(events, on_event, act):
    """Listens to the events with on_event while act runs, until on_event stops the registry or
    the wait is over."""
    for event in events:
        pyatspi.Registry.registerEventListener(on_event, event)
    GLib.timeout_add(100, lambda: act() and False)
    timer = GLib.timeout_add_seconds(WAIT_SECONDS, lambda: pyatspi.Registry.stop() or True)
    pyatspi.Registry.start()
    GLib.source_remove(timer)
    for event in events:
        pyatspi.Registry.deregisterEventListener(on_event, event)
