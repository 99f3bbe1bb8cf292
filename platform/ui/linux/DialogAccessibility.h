#pragma once

// What a screen reader sees of a dialog, by the rule the platform's accessibility uses for
// controls without a name of their own: a field is named by the label that stands before it on
// its row, titled frames are named groupings that hold the controls within them (though the
// controls are the dialog's widgets), and the controls come in template order.

#include <QWidget>
#include <vector>

// Names each field among controls (in template order) by its label and ties the two together.
void NameFieldsByTheirLabels(const std::vector<QWidget*>& controls);

// Makes dialogs and frames known to the accessibility tree; once per process is enough.
void InstallDialogAccessibility();
