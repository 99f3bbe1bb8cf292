#include <QApplication>
#include <QFileInfo>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "BackEnd.h"
#include "DesktopEntry.h"
#include "FrameworkTranslations.h"
#include "Resources.h"

namespace {
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != 0) return true;
    }
    return false;
}
}  // namespace

namespace backend {

int RunProgram(int /*argc*/, char* argv[], const std::function<bool()>& start,
               const std::function<int()>& finish) {
    if (!HasDisplay()) {
        const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
        std::fprintf(stderr,
                     "%s is a window program and needs a display; none is set (DISPLAY).\n"
                     "To run it without one, start it under a virtual X server:\n"
                     "    xvfb-run -a %s\n",
                     qPrintable(program), argv[0]);
        return 1;
    }
    // The programs take no command line: Qt is given the program's name alone, so that no
    // argument can change how the window shows.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // Every build of a program shows as its one desktop entry: the Wayland app ID, and the class
    // of X11's WM_CLASS (which Qt takes from the application name), are the entry's name.
    QApplication::setApplicationName(QString::fromLatin1(ProgramDesktopEntry()));
    QApplication::setDesktopFileName(QString::fromLatin1(ProgramDesktopEntry()));
    // Qt takes the locale from the environment; the programs run in the default C locale, so
    // that the library's texts are its own and every conversion is byte for byte.
    std::setlocale(LC_ALL, "C");
    InstallFrameworkTranslations(ProgramResources().language);
    if (start()) QApplication::exec();
    return finish();
}

// Qt draws every control natively and keeps no shared drawing state: nothing to ready.
bool InitCommonControls(std::uint32_t /*classes*/) {
    return true;
}

// The session manager of a Linux desktop restarts what it saved itself; there is nothing to ask.
void RegisterApplicationRestart() {}

}  // namespace backend
