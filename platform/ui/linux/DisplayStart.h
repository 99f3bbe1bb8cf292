#pragma once

// Qt's application object on a display that works, or a one-line reason why there is none.

#include <QApplication>
#include <memory>

// The application on the display the environment names (DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM). When none is named, or none of Qt's display platforms can start on it, says
// so on standard error in one line and gives nothing. argc and argv are Qt's and must outlive
// the application.
std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv);
