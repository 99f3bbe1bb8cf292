#pragma once

// The window a layer object stands for: a Qt widget.

class QWidget;
using NativeWindow = QWidget;
