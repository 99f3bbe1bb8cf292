#!/usr/bin/python3
"""What a screen reader and a keyboard user find in a master window, read through AT-SPI.

Usage: atspi_check.py CHECK BUILD PID WINDOW, where CHECK is one of
  names   every control is named; every field by its label in the build's language, tied to it
  menus   Shift+F10 and the Menu key open the focused control's menu, else the window menu
  reach   the window lies on the screen and modbus_free, scrolled to, can be clicked
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Every wait is bounded for a loaded machine and ends as soon as its condition holds.
WAIT_SECONDS = 60

# The fields of each build in template order, by the names a reader hears: the eight frames both
# programs share, and each program's own connection fields.
FRAMES_EN = [
    "Start Address:", "Length:", "Start Address:", "Send Data(Bin):", "Recieve Data(Bin):",
    "Return Code:", "Start Address:", "Length:", "Recieve Data(Bin):", "Start Address:",
    "Length:", "Revieve Data(Hex):", "Start Address:", "Length:", "Revieve Data(Hex):",
    "Start Address:", "Send Data(Hex):", "Start Address:", "Length:", "Send Data(Bin):",
    "Start Address:", "Length:", "Send Data(Hex):"]
FRAMES_JA = [
    "スタートアドレス:", "長さ:", "スタートアドレス:", "送信データ(2進数):", "受信データ(2進数):",
    "戻り値:", "スタートアドレス:", "長さ:", "受信データ(2進数):", "スタートアドレス:", "長さ:",
    "受信データ(16進数):", "スタートアドレス:", "長さ:", "受信データ(16進数):",
    "スタートアドレス:", "送信データ(16進数):", "スタートアドレス:", "長さ:",
    "送信データ(2進数):", "スタートアドレス:", "長さ:", "送信データ(16進数):"]
EXPECTED_FIELDS = {
    "linetap-en": FRAMES_EN + ["COM Port:", "Databit:", "Paritybit:", "Stopbit:", "Baudrate:",
                               "Slave ID:"],
    "linetap-ja": FRAMES_JA + ["COMポート:", "データビット:", "パリティビット:", "ストップビット:",
                               "ボーレート:", "スレーブID:"],
    "nettap-en": ["Port:"] + FRAMES_EN + ["IP Address:"],
    "nettap-ja": ["Port:"] + FRAMES_JA + ["IPアドレス:"]}

WINDOW_MENU = {
    "en": ["Restore", "Move", "Size", "Minimize", "Maximize", "Close"],
    "ja": ["元のサイズに戻す(R)", "移動(M)", "サイズ変更(S)", "最小化(N)", "最大化(X)", "閉じる(C)"],
}
ABOUT_ITEM = {"en": "About ", "ja": "について"}
UNDO_ITEM = {"en": "Undo", "ja": "元に戻す"}
FIELD_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)


def fail(message):
    sys.exit(f"{BUILD}: {message}")


def wait_for(what, condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {WAIT_SECONDS} s")


def application(pid):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None
    return wait_for("accessible application", find)


def dialog_of(app):
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_DIALOG:
            return window
    fail("no dialog")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labelled_by(node):
    return [relation.getTarget(0) for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def check_names(dialog):
    unnamed = [f"{node.getRoleName()} under {node.parent.name!r}"
               for node in descendants(dialog) if not node.name]
    if unnamed:
        fail(f"{len(unnamed)} unnamed: {unnamed}")
    fields = [child for child in dialog if child.getRole() in FIELD_ROLES]
    for field in fields:
        labels = labelled_by(field)
        if [label.name for label in labels] != [field.name]:
            fail(f"{field.getRoleName()} {field.name!r} is labelled by {[l.name for l in labels]}")
    names = [field.name for field in fields]
    if names != EXPECTED_FIELDS[BUILD]:
        fail(f"fields named {names}")
    frames = [child.name for child in dialog if child.getRole() == pyatspi.ROLE_PANEL]
    print(f"{BUILD}: {len(fields)} fields named by their labels, {len(frames)} named frames, "
          f"{sum(1 for _ in descendants(dialog))} accessible objects, 0 unnamed")


def open_menu(key):
    """Presses key and returns the items of the menu that shows, then closes it with Escape.
    Menus are no children of the application; a reader learns of them as they show."""
    items = []

    def on_showing(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            items.extend((item.name, item.getState().contains(pyatspi.STATE_ENABLED))
                         for item in event.source if item.getRole() == pyatspi.ROLE_MENU_ITEM)
            pyatspi.Registry.stop()

    def press():
        subprocess.run(["xdotool", "key", key], check=True)
        return False

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add(100, press)
    timer = GLib.timeout_add_seconds(WAIT_SECONDS, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    GLib.source_remove(timer)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    if not items:
        fail(f"no menu after {key} within {WAIT_SECONDS} s")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    return items


def check_menus(dialog):
    language = BUILD.rsplit("-", 1)[1]
    for key in ("shift+F10", "Menu"):
        # The focus starts on a button, which has no menu of its own: the window menu opens.
        items = open_menu(key)
        names = [name.split("\t")[0] for name, _ in items]
        if names[:6] != WINDOW_MENU[language] or ABOUT_ITEM[language] not in names[-1]:
            fail(f"{key} on a button opened {names}")
        enabled = [on for _, on in items]
        if enabled[:6] != [False, True, True, True, False, True]:
            fail(f"{key}: enabled {enabled}; Restore and Maximize are greyed in a normal window "
                 "without a maximise box")
    field = next(child for child in dialog if child.getRole() == pyatspi.ROLE_TEXT)
    field.queryComponent().grabFocus()
    wait_for("focus in a field", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    for key in ("shift+F10", "Menu"):
        names = [name for name, _ in open_menu(key)]
        if not names or not names[0].startswith(UNDO_ITEM[language]):
            fail(f"{key} in a field opened {names}")
    print(f"{BUILD}: Shift+F10 and Menu open the window menu on a button and the field's "
          f"menu in a field, in the build's language")


def screen_size():
    width, height = subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                   capture_output=True, text=True).stdout.split()
    return int(width), int(height)


def frame_of(window):
    """The window's outer rectangle on the screen, its window manager's frame included."""
    info = subprocess.run(["xwininfo", "-frame", "-id", window], check=True,
                          capture_output=True, text=True).stdout
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def check_reach(dialog, window):
    screen_width, screen_height = screen_size()
    x, y, width, height = frame_of(window)
    if x < 0 or y < 0 or x + width > screen_width or y + height > screen_height:
        fail(f"window {width}x{height}+{x}+{y} is not inside the {screen_width}x{screen_height} screen")
    free = next(child for child in dialog
                if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == "modbus_free")
    status = next(child for child in dialog
                  if child.getRole() == pyatspi.ROLE_TEXT and child.name in ("Return Code:", "戻り値:"))

    def on_screen():
        box = free.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        window_box = dialog.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        inside = (box.x >= window_box.x and box.y >= window_box.y and
                  box.x + box.width <= window_box.x + window_box.width and
                  box.y + box.height <= window_box.y + window_box.height)
        if inside:
            return box
        # Down and right with the wheel over the window, as a person would scroll.
        subprocess.run(["xdotool", "mousemove", str(window_box.x + window_box.width // 2),
                        str(window_box.y + window_box.height // 2), "click", "5"], check=True)
        return None

    box = wait_for("modbus_free within the window", on_screen)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    text = status.queryText()
    wait_for("a status line after modbus_free",
             lambda: text.getText(0, text.characterCount) or None)
    print(f"{BUILD}: on {screen_width}x{screen_height} the window is {width}x{height}+{x}+{y}; "
          f"modbus_free scrolled to and clicked")


if __name__ == "__main__":
    CHECK, BUILD, PID, WINDOW = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    APP = application(PID)
    DIALOG = dialog_of(APP)
    if CHECK == "names":
        check_names(DIALOG)
    elif CHECK == "menus":
        check_menus(DIALOG)
    elif CHECK == "reach":
        check_reach(DIALOG, WINDOW)
    else:
        fail(f"no check {CHECK}")
