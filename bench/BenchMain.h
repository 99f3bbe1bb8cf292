#pragma once

// Runs the benchmarks inside a Qt application on the offscreen platform, in the C locale the
// programs use, after the caller has registered its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>

// How long the alternated click benchmarks run; a single short round unless asked for more.
struct ClickRounds {
    int rounds = 1;
    int clicksPerRound = 100;
};

inline ClickRounds& Rounds() {
    static ClickRounds rounds;
    return rounds;
}

// Takes --rounds=N and --clicks=N out of the arguments, leaving the rest to the library.
inline void TakeRoundArguments(int& argc, char* argv[]) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            Rounds().rounds = std::atoi(argv[i] + 9);
        } else if (std::strncmp(argv[i], "--clicks=", 9) == 0) {
            Rounds().clicksPerRound = std::atoi(argv[i] + 9);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

template <typename Register>
int RunBenchmarks(int argc, char* argv[], Register registerBenchmarks) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    TakeRoundArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
