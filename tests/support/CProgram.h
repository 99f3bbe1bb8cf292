#pragma once

// A C source built as its reader would build it, and run: for checking that a copied program
// builds without a warning and does what it says.

#include <string>

struct ProgramRun {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Builds source as session.c in a folder of its own with
// cc -Wall -Wextra -Werror session.c $(pkg-config --cflags --libs libmodbus); the program's
// path, or empty with *diagnostics holding the compiler's words.
std::string BuildCProgram(const std::string& source, std::string* diagnostics);

// Runs the program to its end, its output and error output taken apart.
ProgramRun RunProgram(const std::string& path);
