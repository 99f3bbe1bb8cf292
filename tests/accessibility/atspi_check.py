#!/usr/bin/python3
"""What a screen reader and a keyboard user find in a master window, read through AT-SPI.

Usage: atspi_check.py CHECK BUILD PID WINDOW, where CHECK is one of
  names   every control is named; every field by its label in the build's language, tied to it;
          each titled frame holds its fields and its button, parent and child agreeing
  menus   Shift+F10 and the Menu key open the focused control's menu, else the window menu,
          on its first item
  announce  each click's status line is heard, as text and as a notification, the focus staying
  diagnosis  with the traffic window open, a failed click's diagnosis is heard from the summary
          line above the traffic list, the focus staying on the button
  reach   the window lies on the screen and modbus_free, scrolled to, can be clicked
  library-text  a click's status line carries libmodbus's own English text, whatever the locale
"""
import subprocess
import sys

import pyatspi

import accessible_tree
from accessible_tree import (WAIT_SECONDS, application, descendants, fail, key, run_listening,
                             wait_for)

# Wheel steps between two looks at a scrolled control: a look takes far longer than the window
# needs to follow a step, and steps past the end of the scroll range do nothing.
WHEEL_STEPS_PER_LOOK = 8

# What a reader finds in each build, by the names a reader hears: the eight frames both programs
# share, each with its fields and its button, and the fields outside every frame, in template
# order.
FIELD_NAMES = {
    "en": {"start": "Start Address:", "length": "Length:", "received bits": "Recieve Data(Bin):",
           "received words": "Revieve Data(Hex):", "sent bits": "Send Data(Bin):",
           "sent words": "Send Data(Hex):", "status": "Return Code:"},
    "ja": {"start": "スタートアドレス:", "length": "長さ:", "received bits": "受信データ(2進数):",
           "received words": "受信データ(16進数):", "sent bits": "送信データ(2進数):",
           "sent words": "送信データ(16進数):", "status": "戻り値:"},
}
FRAMES = [
    ("ReadCoils (FC1)", ["start", "length", "received bits"], "modbus_read_bits"),
    ("ReadDiscreteInputs (FC2)", ["start", "length", "received bits"], "modbus_read_input_bits"),
    ("ReadHoldingRegisters (FC3)", ["start", "length", "received words"], "modbus_read_registers"),
    ("ReadInputRegisters (FC4)", ["start", "length", "received words"],
     "modbus_read_input_registers"),
    ("WriteSingleCoil (FC5)", ["start", "sent bits"], "modbus_write_bit"),
    ("WriteSingleRegister (FC6)", ["start", "sent words"], "modbus_write_register"),
    ("WriteMultipleCoils (FC15)", ["start", "length", "sent bits"], "modbus_write_bits"),
    ("WriteMultipleRegisters (FC16)", ["start", "length", "sent words"], "modbus_write_registers"),
]
FIELDS_OUTSIDE_FRAMES = {
    "linetap-en": ["Return Code:", "COM Port:", "Databit:", "Paritybit:", "Stopbit:", "Baudrate:",
                   "Slave ID:"],
    "linetap-ja": ["戻り値:", "COMポート:", "データビット:", "パリティビット:", "ストップビット:",
                   "ボーレート:", "スレーブID:"],
    "nettap-en": ["Port:", "Return Code:", "IP Address:"],
    "nettap-ja": ["Port:", "戻り値:", "IPアドレス:"]}

WINDOW_MENU = {
    "en": ["Restore", "Move", "Size", "Minimize", "Maximize", "Close"],
    "ja": ["元のサイズに戻す(R)", "移動(M)", "サイズ変更(S)", "最小化(N)", "最大化(X)", "閉じる(C)"],
}
ABOUT_ITEM = {"en": "About ", "ja": "について"}
UNDO_ITEM = {"en": "Undo", "ja": "元に戻す"}
FIELD_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)


def dialog_of(app):
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_DIALOG:
            return window
    fail("no dialog")


def labelled_by(node):
    return [relation.getTarget(0) for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def reading_order(node):
    """The objects a reader meets in the dialog, frames' contents in their frames."""
    for child in node:
        yield child
        if child.getRole() == pyatspi.ROLE_PANEL:
            yield from reading_order(child)


def check_names(dialog):
    unnamed = [f"{node.getRoleName()} under {node.parent.name!r}"
               for node in descendants(dialog) if not node.name]
    if unnamed:
        fail(f"{len(unnamed)} unnamed: {unnamed}")
    # Parent and child agree everywhere: a reader going up finds what it came down from.
    for node in [dialog, *descendants(dialog)]:
        for index, child in enumerate(node):
            if child.parent != node or child.getIndexInParent() != index:
                fail(f"{child.getRoleName()} {child.name!r} is child {index} of {node.name!r}, "
                     f"but names {child.parent.name!r} as its parent, index {child.getIndexInParent()}")
    fields = [node for node in reading_order(dialog) if node.getRole() in FIELD_ROLES]
    for field in fields:
        labels = labelled_by(field)
        if [label.name for label in labels] != [field.name]:
            fail(f"{field.getRoleName()} {field.name!r} is labelled by {[l.name for l in labels]}")
    outside = [child.name for child in dialog if child.getRole() in FIELD_ROLES]
    if outside != FIELDS_OUTSIDE_FRAMES[BUILD]:
        fail(f"fields outside the frames named {outside}")
    names = FIELD_NAMES[BUILD.rsplit("-", 1)[1]]
    expected = [(title, [names[field] for field in frame_fields], [button])
                for title, frame_fields, button in FRAMES]
    frames = [(frame.name, [child.name for child in frame if child.getRole() in FIELD_ROLES],
               [child.name for child in frame if child.getRole() == pyatspi.ROLE_PUSH_BUTTON])
              for frame in dialog if frame.getRole() == pyatspi.ROLE_PANEL]
    if frames != expected:
        fail(f"frames hold {frames}")
    print(f"{BUILD}: {len(fields)} fields named by their labels, {len(frames)} named frames "
          f"holding their fields and buttons, {sum(1 for _ in descendants(dialog))} accessible "
          f"objects, 0 unnamed")


def open_menu(key_name):
    """Presses the key and returns the items of the menu that shows, and which of them has the
    focus as the menu opens; then closes it with Escape. Menus are no children of the
    application; a reader learns of them as they show."""
    items, focused = [], []

    def on_event(event):
        role = event.source.getRole()
        if not event.detail1 or role not in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM):
            return
        if event.type.startswith("object:state-changed:showing") and not items:
            items.extend((item.name, item.getState().contains(pyatspi.STATE_ENABLED))
                         for item in event.source if item.getRole() == pyatspi.ROLE_MENU_ITEM)
        elif event.type.startswith("object:state-changed:focused") and role == pyatspi.ROLE_MENU_ITEM:
            focused.append(event.source.name)
        if items and focused:
            pyatspi.Registry.stop()

    run_listening(["object:state-changed:showing", "object:state-changed:focused"], on_event,
                  lambda: key(key_name))
    if not items:
        fail(f"no menu after {key_name} within {WAIT_SECONDS} s")
    key("Escape")
    return items, focused


def check_menus(dialog):
    language = BUILD.rsplit("-", 1)[1]
    for key in ("shift+F10", "Menu"):
        # The focus starts on a button, which has no menu of its own: the window menu opens.
        items, focused = open_menu(key)
        names = [name.split("\t")[0] for name, _ in items]
        if names[:6] != WINDOW_MENU[language] or ABOUT_ITEM[language] not in names[-1]:
            fail(f"{key} on a button opened {names}")
        enabled = [on for _, on in items]
        if enabled[:6] != [False, True, True, True, False, True]:
            fail(f"{key}: enabled {enabled}; Restore and Maximize are greyed in a normal window "
                 "without a maximise box")
        # Opened from the keyboard, the menu starts on its first item that can be chosen.
        if [name.split("\t")[0] for name in focused[:1]] != [WINDOW_MENU[language][1]]:
            fail(f"{key} opened the window menu on {focused}: {items}")
    # A field with text, whose menu has items that can be chosen.
    field = next(node for node in reading_order(dialog) if node.getRole() == pyatspi.ROLE_TEXT
                 and node.queryText().characterCount > 0)
    field.queryComponent().grabFocus()
    wait_for("focus in a field", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    for key in ("shift+F10", "Menu"):
        items, focused = open_menu(key)
        names = [name for name, _ in items]
        if not names or not names[0].startswith(UNDO_ITEM[language]):
            fail(f"{key} in a field opened {names}")
        first = next(name for name, enabled in items if enabled)
        if focused[:1] != [first]:
            fail(f"{key} opened the field's menu on {focused}, not on {first!r}")
    print(f"{BUILD}: Shift+F10 and Menu open the window menu on a button and the field's "
          f"menu in a field, in the build's language, each on its first item")


def check_announce(dialog):
    """Clicks modbus_close twice with the space bar (a click that holds on to nothing): each time
    the new status line comes as the Return Code field's text and as a notification that shows,
    while the focus stays on the button."""
    status = next(child for child in dialog if child.getRole() == pyatspi.ROLE_TEXT
                  and child.name == FIELD_NAMES[BUILD.rsplit("-", 1)[1]]["status"])
    button = next(node for node in reading_order(dialog)
                  if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "modbus_close")
    button.queryComponent().grabFocus()
    wait_for("focus on modbus_close", lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
    for click in ("first", "second"):
        heard = []

        def on_event(event):
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1:
                heard.append(("notification", event.source.name))
                pyatspi.Registry.stop()
            elif event.source.getRole() == pyatspi.ROLE_TEXT:
                heard.append((event.source.name, event.any_data))

        run_listening(["object:state-changed:showing", "object:text-changed:insert"], on_event,
                      lambda: key("space"))
        text = status.queryText()
        line = text.getText(0, text.characterCount)
        if not line or not heard or heard[-1] != ("notification", line.strip()):
            fail(f"after the {click} click, with {line!r} in the field, heard {heard}")
        # The field's own event tells of the change; a click that shows the same line again is
        # heard by its notification.
        inserted = [data for source, data in heard[:-1] if source == status.name]
        if click == "first" and inserted != [line]:
            fail(f"the field's text events after the first click carried {inserted}")
        if not button.getState().contains(pyatspi.STATE_FOCUSED):
            fail(f"the focus left {button.name} after the {click} click")
    print(f"{BUILD}: each click on {button.name} is heard as {line.strip()!r}, the focus staying")


def check_library_text(dialog):
    """Clicks modbus_connect before any context exists: the library fails it with EINVAL, and the
    status line names that in the library's own words, not in the locale's language."""
    status = next(child for child in dialog if child.getRole() == pyatspi.ROLE_TEXT
                  and child.name == FIELD_NAMES[BUILD.rsplit("-", 1)[1]]["status"])
    button = next(node for node in reading_order(dialog)
                  if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "modbus_connect")
    button.queryComponent().grabFocus()
    wait_for("focus on modbus_connect", lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
    key("space")
    text = status.queryText()
    line = wait_for("a status line", lambda: text.getText(0, text.characterCount) or None)
    if line != "ret = -1 : Invalid argument\n":
        fail(f"modbus_connect without a context reads {line!r}")
    print(f"{BUILD}: modbus_connect without a context reads {line.strip()!r}")


DIAGNOSIS_FIELD = {"en": "Diagnosis:", "ja": "診断:"}


def check_diagnosis(dialog, window):
    """Opens the traffic window from the window menu (Shift+F10 on the button the focus starts
    on, then T; the window manager keeps Alt+Space for its own), then clicks
    modbus_read_registers with the space bar on a window that holds no context: the summary line
    above the traffic list is heard saying so, as a notification, while the focus stays on the
    button."""
    def on_menu(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            pyatspi.Registry.stop()
    # The menu takes its mnemonic once it shows.
    run_listening(["object:state-changed:showing"], on_menu, lambda: key("shift+F10"))
    key("t")
    summary_name = DIAGNOSIS_FIELD[BUILD.rsplit("-", 1)[1]]

    def summary():
        for other in APP:
            if other is None or other == dialog or other.getRole() != pyatspi.ROLE_DIALOG:
                continue
            for node in descendants(other):
                if node.getRole() == pyatspi.ROLE_TEXT and node.name == summary_name:
                    return node
        return None
    field = wait_for("the traffic window's diagnosis line", summary)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    button = next(node for node in reading_order(dialog)
                  if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and node.name == "modbus_read_registers")
    button.queryComponent().grabFocus()
    wait_for("focus on modbus_read_registers",
             lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
    heard = []

    def on_event(event):
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1:
            heard.append(event.source.name)
            text = field.queryText()
            line = text.getText(0, text.characterCount)
            if line and event.source.name == line.strip():
                pyatspi.Registry.stop()

    run_listening(["object:state-changed:showing"], on_event, lambda: key("space"))
    text = field.queryText()
    line = text.getText(0, text.characterCount)
    if not line or line.strip() not in heard:
        fail(f"with {line!r} in the diagnosis line, heard {heard}")
    if not button.getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"the focus left {button.name}")
    print(f"{BUILD}: a failed click's diagnosis is heard as {line.strip()!r}, the focus staying")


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
        # Down with the wheel over the window, as a person would scroll.
        subprocess.run(["xdotool", "mousemove", str(window_box.x + window_box.width // 2),
                        str(window_box.y + window_box.height // 2), "click", "--repeat",
                        str(WHEEL_STEPS_PER_LOOK), "--delay", "1", "5"], check=True)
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
    accessible_tree.name = BUILD
    APP = application(PID)
    DIALOG = dialog_of(APP)
    if CHECK == "names":
        check_names(DIALOG)
    elif CHECK == "menus":
        check_menus(DIALOG)
    elif CHECK == "announce":
        check_announce(DIALOG)
    elif CHECK == "diagnosis":
        check_diagnosis(DIALOG, WINDOW)
    elif CHECK == "reach":
        check_reach(DIALOG, WINDOW)
    elif CHECK == "library-text":
        check_library_text(DIALOG)
    else:
        fail(f"no check {CHECK}")
