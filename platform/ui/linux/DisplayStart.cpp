#include "DisplayStart.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QString g_program;
QtMessageHandler g_previousHandler = nullptr;
// What Qt says while its display platform starts, held back: passed on once a platform has
// started, and left unsaid when none could (the one-line reason stands for all of it).
std::vector<std::pair<QtMsgType, QString>> g_startMessages;

const char* Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != 0 ? value : nullptr;
}

void NoDisplay(const char* reason) {
    std::fprintf(stderr, "%s: %s; without a display, run it as: xvfb-run -a %s\n",
                 qPrintable(g_program), reason, qPrintable(g_program));
}

// Qt ends the process with abort() when no platform plugin starts; the program ends as its
// manual page says instead, before anything else of Qt runs.
void HoldStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        g_startMessages.emplace_back(type, message);
        return;
    }
    NoDisplay(
        "no display platform could start (X11 at DISPLAY, or Wayland at WAYLAND_DISPLAY "
        "with qt6-wayland installed)");
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv) {
    g_program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    if (!Environment("DISPLAY") && !Environment("WAYLAND_DISPLAY") &&
        !Environment("QT_QPA_PLATFORM")) {
        NoDisplay("no display is set (DISPLAY, WAYLAND_DISPLAY)");
        return nullptr;
    }
    g_previousHandler = qInstallMessageHandler(HoldStartMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, message] : std::exchange(g_startMessages, {})) {
        if (g_previousHandler != nullptr) g_previousHandler(type, QMessageLogContext(), message);
    }
    return application;
}
