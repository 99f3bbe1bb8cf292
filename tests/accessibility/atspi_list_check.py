#!/usr/bin/python3
"""What a screen reader finds in the window layer's list, read through AT-SPI: a table with its
rows, its columns under their headings, and each cell's whole text; a row's cells off to the side
of the view showing with the row, each in its place; the keys move the selection as a list's do;
a row added while the focus is elsewhere leaves a reader's focus where it is.

Usage: atspi_list_check.py PID WINDOW (as tests/accessibility/desktop-session.sh runs it), against
tests/platform/ui/linux/ListAccessibilityProbe.cpp.
"""
import sys

import pyatspi

import accessible_tree
from accessible_tree import descendants, fail, key, run_listening, wait_for

HEADINGS = ["Time", "Function", "Status", "Response"]
ROWS = [["10:00:00.000", "modbus_connect", "ret = 0 : No error", "00 01"],
        ["10:00:00.100", "modbus_read_registers", "ret = 2 : No error", "00 02"],
        ["10:00:00.200", "modbus_read_bits", "7" * 2000, "00 03"]]
# The column that starts beyond the view's right edge.
OFF_VIEW = 3


def table_of(pid):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            for node in descendants(app):
                if node.getRole() == pyatspi.ROLE_TABLE:
                    return node
        return None
    return wait_for("table", find)


def main():
    accessible_tree.name = "list"
    pid = int(sys.argv[1])
    table = table_of(pid)
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (len(ROWS), len(HEADINGS)):
        fail(f"{cells.nRows} rows and {cells.nColumns} columns")
    headings = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
    if headings != HEADINGS:
        fail(f"headings {headings}")
    for row, texts in enumerate(ROWS):
        for column, text in enumerate(texts):
            cell = cells.getAccessibleAt(row, column)
            if cell.name != text:
                fail(f"cell {row},{column} reads {cell.name[:40]!r}, {len(cell.name)} characters")
    # A screen reader speaks a row by its showing cells: those off to the side are the row's too.
    view = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for row in range(len(ROWS)):
        cell = cells.getAccessibleAt(row, OFF_VIEW)
        if cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x < view.x + view.width:
            fail(f"cell {row},{OFF_VIEW} is in view, the check needs it off to the side")
        state = cell.getState()
        if not (state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)):
            fail(f"cell {row},{OFF_VIEW} of a row in view is not showing")
        index = cell.getIndexInParent()
        place = (cells.getRowAtIndex(index), cells.getColumnAtIndex(index))
        if place != (row, OFF_VIEW):
            fail(f"cell {row},{OFF_VIEW} says it stands at {place}")
    # The keys a list takes: End to the last row, Up, then Shift+Home to extend to the first.
    table.queryComponent().grabFocus()
    for keys, selected in [("End", [2]), ("Up", [1]), ("shift+Home", [0, 1])]:
        key(keys)
        wait_for(f"rows {selected} selected after {keys}",
                 lambda: sorted(cells.getSelectedRows()) == selected)
    off_view_selected = [cells.getAccessibleAt(row, OFF_VIEW).getState().contains(
        pyatspi.STATE_SELECTED) for row in range(len(ROWS))]
    if off_view_selected != [True, True, False]:
        fail(f"the off-view cells' selection {off_view_selected}, rows [0, 1] selected")
    # The list follows a row added from its last, with the focus on the button after it: a reader
    # is told of no focus in the list. Tab on to the drop-down list marks the end.
    key("End")
    wait_for("the last row selected after End", lambda: cells.getSelectedRows() == [2])
    key("Tab")
    focused = []

    def on_focus(event):
        if event.detail1:
            focused.append(event.source.getRole())
            if event.source.getRole() == pyatspi.ROLE_COMBO_BOX:
                pyatspi.Registry.stop()
    run_listening(["object:state-changed:focused"], on_focus, lambda: key("space") or key("Tab"))
    if (cells.nRows, cells.getSelectedRows()) != (len(ROWS) + 1, [len(ROWS)]):
        fail(f"{cells.nRows} rows, {cells.getSelectedRows()} selected after a row was added")
    if pyatspi.ROLE_TABLE_CELL in focused or pyatspi.ROLE_COMBO_BOX not in focused:
        fail(f"focus went to {[role.value_nick for role in focused]} as a row was added")
    print(f"list: a table of {len(ROWS)} rows and {len(HEADINGS)} columns, headings and whole "
          "cells read, cells off to the side showing in their place, keys select, a row added "
          "leaves the focus where it is")


main()
