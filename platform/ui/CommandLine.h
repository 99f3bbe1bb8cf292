#pragma once

// The command line of a window program, answered before any window or display is touched:
// --help and --version print to standard output and end the program with 0; any other argument
// is a usage error (one line, 2); with no argument the program goes on to its window.

#include <optional>

// The exit status when the command line ends the program; nothing when the window is to open.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
