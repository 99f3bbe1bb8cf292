#pragma once

// What a screen reader sees of the Qt back end's lists (ListView.h): a table whose cells are all
// showing while their row is in view, those scrolled off to the side too, so that a reader that
// speaks a row's showing cells speaks the whole row, each cell with its whole text, its heading,
// its place and whether it is selected. The view's own focus and selection events name the cells.

// Makes the lists' tables known to the accessibility tree; once per process is enough, before
// any factory that asks for the interface Qt would give a list.
void InstallListViewAccessibility();
