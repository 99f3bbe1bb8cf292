#include "CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// "/usr/bin/nettap-en" and "C:\...\nettap-en.exe" are both "nettap-en".
std::string ProgramName(const char* path) {
    std::string name = path;
    const std::size_t folder = name.find_last_of("/\\");
    if (folder != std::string::npos) name.erase(0, folder + 1);
    // The name must be longer than the suffix, so a file called just ".exe" keeps its name instead
    // of becoming empty.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
        name.resize(name.size() - 4);
    return name;
}

// The program's own manual page covers its language builds: nettap-en is on nettap(1).
std::string ManualPage(const std::string& program) {
    for (const char* language : {"-en", "-ja"}) {
        const std::size_t length = std::strlen(language);
        // A name that is nothing but a language suffix stays whole, so the page name is not cut to
        // nothing.
        if (program.size() > length &&
            program.compare(program.size() - length, length, language) == 0) {
            return program.substr(0, program.size() - length);
        }
    }
    return program;
}

void PrintHelp(const std::string& program) {
    std::printf(
        "usage: %s\n"
        "       %s --help | --version\n"
        "\n"
        "Opens the program's dialog window, in which each button makes one libmodbus call and\n"
        "each click writes one status line. Enter in a field, or Escape, ends the program, and\n"
        "what was typed is then gone. The window needs a display; the program takes no other\n"
        "arguments.\n"
        "\n"
        "The window menu's \"Traffic and values...\" (Alt+Space, or Shift+F10 on a button,\n"
        "then T) opens a window beside it that sets the timeouts, lists every library call\n"
        "with its arguments, duration, status and the bytes sent and received, and shows the\n"
        "last read's values in every form. More in the manual page, %s(1), or on Windows in\n"
        "README.txt.\n",
        program.c_str(), program.c_str(), ManualPage(program).c_str());
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    // Neither argv[0] nor argv[1] is read before this check, so an empty argument list also goes
    // on to the window.
    if (argc < 2) return std::nullopt;
    const std::string program = ProgramName(argv[0]);
    const bool help = std::strcmp(argv[1], "--help") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    // An option counts only as the sole argument: "--help x" ends in "too many arguments", while
    // "x --help" is an unknown argument 'x', because only argv[1] is compared.
    if (argc == 2 && help) {
        PrintHelp(program);
        return 0;
    }
    if (argc == 2 && version) {
        std::printf("%s %s\n", program.c_str(), MASTERS_VERSION);
        return 0;
    }
    // A usage error in one line, as command-line tools report it.
    const std::string problem =
        help || version ? "too many arguments" : "unknown argument '" + std::string(argv[1]) + "'";
    std::fprintf(stderr, "%s: %s (try '%s --help')\n", program.c_str(), problem.c_str(),
                 program.c_str());
    return 2;
}
