#pragma once

// Creates the Qt widget that stands for one control of a dialog template.

#include <QWidget>

#include "Resources.h"

QWidget* CreateControl(const DialogControl& control, const QRect& pixels, QWidget* dialog);
