#!/usr/bin/python3
"""What Orca says of a Nettap build's traffic window: the diagnosis line after a failed click,
with the focus left on the button, and, as a user arrows through its lists, each traffic row's
function, status and frames, and a value row's reference and values; and the values' heading
when a failed read empties them.

Usage: orca_check.py SLAVE PID WINDOW (as tests/accessibility/desktop-session.sh runs it), where
SLAVE is the simulated slave, started here on loopback. Orca runs with no synthesizer and no
braille display: what it would speak is read from its debug file. ORCA_LOG, if set, names a file
that gets a copy of that debug file.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

import accessible_tree
from accessible_tree import WAIT_SECONDS, application, descendants, fail, key, wait_for

# A Tab moves one control on; the traffic window has fewer than this before its lists.
MOST_TABS = 15


class Orca:
    """Orca with its speech in its debug file, each line it would speak read as it comes."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca-debug.out")
        prefs = os.path.join(folder, "orca-prefs")
        os.makedirs(prefs)
        quiet = {"speechServerFactory": "", "enableBraille": False}
        with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as settings:
            json.dump({"general": quiet, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"], **quiet}}},
                      settings)
        # Orca writes its debug file line by line only to a terminal: it gets one, which script
        # copies into the log as it comes.
        self.process = subprocess.Popen(
            ["script", "--quiet", "--flush", "--command",
             f"exec orca --replace -u {prefs} --debug-file /dev/tty", self.log],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.offset = 0
        wait_for("Orca running", lambda: "ORCA: Starting ATSPI registry." in self.text())

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def new_text(self):
        """The debug output since the last look."""
        text = self.text()
        new, self.offset = text[self.offset:], len(text)
        return new

    def hear(self, what, condition):
        """The lines spoken from now until the condition holds of them and Orca is done with
        the event that spoke them."""
        heard, tail = [], ""
        deadline = time.monotonic() + WAIT_SECONDS
        while not (condition(heard) and "EVENT MANAGER: locusOfFocus:" in tail):
            if time.monotonic() > deadline:
                fail(f"no {what} within {WAIT_SECONDS} s; heard {heard}")
            time.sleep(0.05)
            new = self.new_text()
            lines = re.findall(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{", new)
            heard.extend(lines)
            tail = new.rpartition("SPEECH OUTPUT:")[2] if lines else tail + new
        return heard

    def focus_moved(self, what):
        """The role and name of the object Orca's focus moves to next."""
        moved = []

        def look():
            moved.extend(re.findall(r"Changing locusOfFocus from .* to \[(.*)\]\. Notify",
                                    self.new_text()))
            return moved
        return wait_for(what, look)[-1]

    def end(self):
        self.process.terminate()
        self.process.wait(timeout=WAIT_SECONDS)


def said(text):
    return lambda heard: any(text in line for line in heard)


def tab_to(orca, name):
    """Tabs on until Orca names the control."""
    for _ in range(MOST_TABS):
        key("Tab")
        if orca.focus_moved("focus moved by Tab").endswith(f"| {name}"):
            return
    fail(f"no {name!r} within {MOST_TABS} Tabs")


def row_heard(orca, table, keys, row, what):
    """Presses the keys and returns what Orca says of the row, and the row's cells."""
    cells = table.queryTable()
    texts = [cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
    key(keys)
    heard = orca.hear(f"{what} after {keys}", said(texts[0]))
    return heard, texts


def diagnosis_heard(orca, button, window, sentence):
    """Clicks the button from the keyboard and returns what Orca says, once it has said the
    traffic window's diagnosis, and whether the focus stayed on the button."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    button.queryComponent().grabFocus()
    orca.hear(f"the {button.name} button heard", said(f"{button.name} push button"))
    key("space")
    heard = orca.hear(f"the diagnosis {sentence!r}", said(sentence))
    stayed = button.getState().contains(pyatspi.STATE_FOCUSED)
    return heard, stayed


def check(pid, window, port, orca):
    app = application(pid)
    dialog = next(window for window in app if window.getRole() == pyatspi.ROLE_DIALOG)
    nodes = list(descendants(dialog))

    def node(name, role, within=None):
        pool = nodes if within is None else descendants(within)
        return next(n for n in pool if n.name == name and n.getRole() == role)

    # Loopback first: the field's default names another host.
    node("IP Address:", pyatspi.ROLE_TEXT).queryEditableText().setTextContents("127.0.0.1")
    node("Port:", pyatspi.ROLE_TEXT).queryEditableText().setTextContents(port)
    frame = node("ReadHoldingRegisters (FC3)", pyatspi.ROLE_PANEL)
    node("Start Address:", pyatspi.ROLE_TEXT, frame).queryEditableText().setTextContents("9")
    node("Length:", pyatspi.ROLE_TEXT, frame).queryEditableText().setTextContents("4")
    read = node("modbus_read_registers", pyatspi.ROLE_PUSH_BUTTON)
    read.queryComponent().grabFocus()
    orca.hear("the read button heard", said("modbus_read_registers push button"))
    # The window menu from the keyboard, as a user opens the traffic window.
    key("shift+F10")
    orca.hear("the window menu heard", said("Move"))
    key("t")
    orca.hear("the traffic window heard", said("Traffic and values dialog"))
    traffic = next(window for window in app if window.name == "Traffic and values")
    rows, values = [n for n in descendants(traffic) if n.getRole() == pyatspi.ROLE_TABLE]
    # A read before any context is made fails, and the diagnosis line says why while the user
    # stays on the button.
    no_context = "There is no context to call this on"
    heard, stayed = diagnosis_heard(orca, read, window, no_context)
    print(f"orca: the diagnosis, after a read with no context: {heard}")
    if not stayed:
        fail("the focus left modbus_read_registers for the diagnosis")
    # Back to the traffic window, as a user would go with the window manager.
    subprocess.run(["xdotool", "search", "--name", "^Traffic and values$", "windowactivate",
                    "--sync"], check=False)
    orca.hear("the traffic window heard again", said("Traffic and values dialog"))
    for name in ("modbus_new_tcp", "modbus_connect", "modbus_read_registers"):
        node(name, pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
    wait_for("4 traffic rows and 4 value rows",
             lambda: (rows.queryTable().nRows, values.queryTable().nRows) == (4, 4))

    # Each list from the Tab that reaches it, then each key that moves to a row, the row, and the
    # cells that must be heard there. Traffic columns: time, function, arguments, duration,
    # status, decoded, request, response. Values columns: reference, PDU address, hexadecimal,
    # unsigned, signed, binary, ASCII, the wider value.
    read = [(1, "function"), (4, "status"), (6, "request"), (7, "response")]
    value = [(0, "reference"), (2, "hexadecimal"), (3, "unsigned"), (7, "float32")]
    lists = [
        ("Traffic:", rows, [("End", 3, "the read's traffic row", read),
                            ("Up", 2, "the connection's traffic row", [(1, "function"),
                                                                        (4, "status")]),
                            ("Down", 3, "the read's traffic row again", read)]),
        ("Values:", values, [("Down", 1, "the values row of 40011", value),
                             ("Down", 2, "the values row of 40012", value)]),
    ]
    missing = []
    for name, table, steps in lists:
        tab_to(orca, name)
        for keys, row, what, columns in steps:
            heard, texts = row_heard(orca, table, keys, row, what)
            print(f"orca: {what}, after {keys}: {heard}")
            missing += [f"{what}'s {cell} {texts[column]!r}" for column, cell in columns
                        if not said(texts[column])(heard)]
    if missing:
        fail("not heard: " + "; ".join(missing))
    print("orca: a traffic row is heard with its function, status and frames, a values row with "
          "its reference and values")

    # A failed read empties the values under the user, still in them: the heading that names
    # the failure is heard (Orca speaks it with the window's name, before the diagnosis).
    for name in ("modbus_close", "modbus_read_registers"):
        node(name, pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
    heading = wait_for("the values heading naming the failure", lambda: next(
        (n for n in descendants(traffic) if n.getRole() == pyatspi.ROLE_LABEL
         and ": not read: " in n.name), None))
    heard = orca.hear("the values heading naming the failure", said(heading.name))
    print(f"orca: a failed read after a good one: {heard}")
    if values.queryTable().nRows != 0:
        fail(f"{values.queryTable().nRows} value rows after a failed read")
    if any(line.startswith("Traffic:") for line in heard):
        fail("the reader's focus went to the traffic list as its new row came")


def main():
    accessible_tree.name = "orca"
    slave_path, pid, window = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    folder = tempfile.mkdtemp()
    slave = subprocess.Popen([slave_path, "tcp", "0"], stdout=subprocess.PIPE, text=True)
    port = re.search(r"port (\d+)", slave.stdout.readline()).group(1)
    orca = Orca(folder)
    try:
        check(pid, window, port, orca)
    finally:
        orca.end()
        slave.terminate()
        if os.environ.get("ORCA_LOG"):
            shutil.copy(orca.log, os.environ["ORCA_LOG"])
        shutil.rmtree(folder)


main()
