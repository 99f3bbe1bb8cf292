#pragma once

// Runs the benchmarks inside a Qt application as the programs start: with their heap thresholds
// and in the C locale; on the offscreen platform with the tests' desktop-sized screen unless a
// platform is chosen; after the caller has registered its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/ui/linux/HeapThresholds.h"

// How long the alternated click benchmarks and the memory row run; a single short round unless
// asked for more.
struct ClickRounds {
    int rounds = 1;
    int clicksPerRound = 100;
    int memoryClicks = 10000;
};

inline ClickRounds& Rounds() {
    static ClickRounds rounds;
    return rounds;
}

// Takes --rounds=N, --clicks=N and --memory-clicks=N out of the arguments, leaving the rest to
// the library.
inline void TakeRoundArguments(int& argc, char* argv[]) {
    const std::pair<const char*, int*> options[] = {{"--rounds=", &Rounds().rounds},
                                                    {"--clicks=", &Rounds().clicksPerRound},
                                                    {"--memory-clicks=", &Rounds().memoryClicks}};
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool taken = false;
        for (const auto& [prefix, value] : options) {
            if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
                *value = std::atoi(argv[i] + std::strlen(prefix));
                taken = true;
            }
        }
        if (!taken) argv[kept++] = argv[i];
    }
    argc = kept;
}

// The console's report, noting whether any benchmark stopped with an error, so that a broken one
// fails the run.
class ErrorNotingReporter final : public benchmark::ConsoleReporter {
public:
    ErrorNotingReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed |= run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

template <typename Register>
int RunBenchmarks(int argc, char* argv[], Register registerBenchmarks) {
    SetHeapThresholds();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG);
    }
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    TakeRoundArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
