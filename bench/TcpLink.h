#pragma once

// Nettap's link for the benchmarks: a slave on a loopback port, the window connected to it
// through its own fields and buttons, and a bare context beside it.

#include "ClickBenchmarks.h"

// Creates and connects the window's context to a slave on a loopback port.
inline void ConnectWindow(DialogDriver& driver, int port) {
    SetWidgetText(*driver.Control(IDC_NETADDR), "127.0.0.1");
    SetWidgetText(*driver.Control(IDC_EDIT_PORT), QString::number(port));
    driver.Click(IDC_BTN_NEW);
    driver.Click(IDC_BTN_CONNECT);
}

inline modbus_t* ConnectBare(int port) {
    modbus_t* context = modbus_new_tcp("127.0.0.1", port);
    modbus_connect(context);
    return context;
}

inline const Link kTcp{
    "TCP",
    [] {
        std::string error;
        return SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
    },
    [](DialogDriver& driver, SimulatedSlave& slave) { ConnectWindow(driver, slave.Port()); },
    [](SimulatedSlave& slave) { return ConnectBare(slave.Port()); }};
