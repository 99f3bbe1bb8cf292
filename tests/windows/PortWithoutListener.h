#pragma once

// A loopback port that is bound, so that no one else takes it, but listens to nobody: a connect
// to it is refused. Without <windows.h>, as ProgramUnderTest.h, so that tests that also read the
// resource tables can use it.

#include <cstdint>
#include <string>

class PortWithoutListener {
public:
    PortWithoutListener();
    ~PortWithoutListener();
    PortWithoutListener(const PortWithoutListener&) = delete;
    PortWithoutListener& operator=(const PortWithoutListener&) = delete;

    std::wstring Port() const { return std::to_wstring(port_); }

private:
    std::uintptr_t socket_;
    int port_ = 0;
};
