#pragma once

// A C source built as its reader would build it, and run: for checking that a copied program
// builds without a warning and does what it says. Its folder goes with it.

#include <filesystem>
#include <string>

struct ProgramRun {
    std::string out;
    std::string err;
    int exitCode = -1;
};

class CProgram {
public:
    // Builds source as session.c in a folder of its own with
    // cc -Wall -Wextra -Werror session.c $(pkg-config --cflags --libs libmodbus).
    explicit CProgram(const std::string& source);
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // Whether it built without a word from the compiler, and the compiler's words.
    bool Built() const { return built_; }
    const std::string& Diagnostics() const { return diagnostics_; }

    // Runs the program to its end, its output and error output taken apart.
    ProgramRun Run() const;

private:
    std::filesystem::path folder_;
    bool built_ = false;
    std::string diagnostics_;
};
