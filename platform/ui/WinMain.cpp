/*
 * Answers command-line requests first, and otherwise runs the application.
 */
#include "CommandLine.h"
#include "WinApp.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    return AfxWinMain(argc, argv);
}
