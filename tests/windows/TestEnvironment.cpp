/*
 * Reads the test run's settings from environment variables on first use and keeps them, with the
 * expectations for the build they name, until the process ends.
 */
#include "TestEnvironment.h"

#include <cstdlib>

namespace {
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes empty text, as a std::string can't be built from null.
    return value != nullptr ? value : "";
}

std::wstring WideVariable(const char* name) {
    const std::string value = Variable(name);
    // Widens byte by byte without decoding, so only ASCII comes through unchanged.
    return std::wstring(value.begin(), value.end());
}
}  // namespace

const TestEnvironment& Environment() {
    // Values go in by position, so their order matters. With its variable unset, the atoi value is
    // 0.
    static const TestEnvironment environment{Variable("MASTERS_BUILD"),
                                             WideVariable("MASTERS_EXE"),
                                             WideVariable("MASTERS_MANIFEST"),
                                             WideVariable("MASTERS_TCP_PORT"),
                                             WideVariable("MASTERS_COM_PORT"),
                                             WideVariable("MASTERS_SCREENSHOT"),
                                             std::atoi(Variable("MASTERS_FAULT_CONTROL").c_str()),
                                             WideVariable("MASTERS_FAULT_TCP_PORT"),
                                             WideVariable("MASTERS_FAULT_COM_PORT"),
                                             Variable("MASTERS_LAPTOP_SCREEN") == "1"};
    return environment;
}

const ExpectedBuild& Expected() {
    // Worked out once, from the build name Environment() holds.
    static const ExpectedBuild expected = ExpectedFor(Environment().build);
    return expected;
}
