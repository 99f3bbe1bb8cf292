#pragma once

// What the Wine runner tells the tests: the build under test, its files and the slaves beside it.

#include <string>

#include "ExpectedBuild.h"

struct TestEnvironment {
    std::string build;        // MASTERS_BUILD: nettap-en, nettap-ja, linetap-en or linetap-ja
    std::wstring exe;         // MASTERS_EXE: the build's .exe
    std::wstring manifest;    // MASTERS_MANIFEST: the manifest it must carry
    std::wstring tcpPort;     // MASTERS_TCP_PORT: a TCP slave on 127.0.0.1
    std::wstring comPort;     // MASTERS_COM_PORT: a COM port linked to an RTU slave's line
    std::wstring screenshot;  // MASTERS_SCREENSHOT: where to save the master window's picture
    // The fault table's scripted slave: its control port on 127.0.0.1 (MASTERS_FAULT_CONTROL,
    // 0: none), and where it serves: a TCP port (MASTERS_FAULT_TCP_PORT) or a COM port linked
    // to its line (MASTERS_FAULT_COM_PORT).
    int faultControl;
    std::wstring faultTcpPort;
    std::wstring faultComPort;
    // MASTERS_LAPTOP_SCREEN=1: the run is at its end, where a screen of a laptop's size may be
    // made, which Wine keeps for the rest of its session.
    bool laptopScreen;
};

const TestEnvironment& Environment();
const ExpectedBuild& Expected();

inline std::wstring Wide(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}
