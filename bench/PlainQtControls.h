#pragma once

// The master window's controls as plain Qt widgets, at the template's places and in its font:
// what a plain Qt program with the same window would build.

#include <QDialog>
#include <map>

// Fills dialog with the linked master template's controls; returns them by control id.
std::map<int, QWidget*> BuildPlainControls(QDialog& dialog);
