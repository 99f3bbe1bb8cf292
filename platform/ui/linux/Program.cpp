#include <QApplication>
#include <clocale>
#include <initializer_list>
#include <memory>

#include "BackEnd.h"
#include "DesktopEntry.h"
#include "DisplayStart.h"
#include "FrameworkTranslations.h"
#include "HeapThresholds.h"
#include "Resources.h"

namespace backend {

int RunProgram(int /*argc*/, char* argv[], const std::function<bool()>& start,
               const std::function<int()>& finish) {
    SetHeapThresholds();
    // The programs take no command line: Qt is given the program's name alone, so that no
    // argument can change how the window shows.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const std::unique_ptr<QApplication> application = StartOnDisplay(qtArgc, qtArgv);
    if (!application) return 1;
    // Every build of a program shows as its one desktop entry: the Wayland app ID, and the class
    // of X11's WM_CLASS (which Qt takes from the application name), are the entry's name.
    QApplication::setApplicationName(QString::fromLatin1(ProgramDesktopEntry()));
    QApplication::setDesktopFileName(QString::fromLatin1(ProgramDesktopEntry()));
    // Qt takes the locale from the environment; the programs run in the default C locale, so
    // that the library's texts are its own English ones (messages) and numbers are written and
    // read as in C (numbers, and the other categories alike). The character types stay as Qt set
    // them: Xlib takes its locale from them, and a change would make it load a second one; no
    // text of the programs goes through them (the layer's run-time converts by itself).
    for (const int category : {LC_MESSAGES, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY}) {
        std::setlocale(category, "C");
    }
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
