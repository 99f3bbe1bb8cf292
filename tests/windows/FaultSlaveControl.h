#pragma once

// The control connection to the fault table's scripted slave (tests/support/FaultSlaveMain.cpp),
// which runs on the host beside Wine: the table's rows as the Linux builds show them, each armed
// for the next request, and the values a reply carried.

#include <optional>
#include <string>

struct FaultRow {
    std::string name;
    std::wstring status;  // Linux's status line; empty where timing decides it
};

class FaultSlaveControl {
public:
    // Connects to the control port on 127.0.0.1; Connected() says whether it could.
    explicit FaultSlaveControl(int port);
    ~FaultSlaveControl();
    FaultSlaveControl(const FaultSlaveControl&) = delete;
    FaultSlaveControl& operator=(const FaultSlaveControl&) = delete;

    bool Connected() const { return socket_ != kNoSocket; }
    int Rows();
    // Arms row index, or the row of that name, for the next request.
    std::optional<FaultRow> Arm(int index);
    std::optional<FaultRow> Arm(const std::string& name);
    int Received();
    // What a read of count registers from address shows for the reply to request number
    // `request` (from 1), once the slave has given it; nothing if it never does.
    std::optional<std::wstring> Answered(int request, int address, int count);

private:
    static constexpr unsigned long long kNoSocket = ~0ull;

    std::string Ask(const std::string& command);

    unsigned long long socket_ = kNoSocket;
    std::string pending_;
};
