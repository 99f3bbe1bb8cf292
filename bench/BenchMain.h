#pragma once

// Runs the benchmarks inside a Qt application on the offscreen platform, in the C locale the
// programs use, after the caller has registered its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>

template <typename Register>
int RunBenchmarks(int argc, char* argv[], Register registerBenchmarks) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
