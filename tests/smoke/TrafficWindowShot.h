#pragma once

// A program's traffic and values window as the README shows it: beside the simulated slave, after
// a connect, a read of 20 coils and a read of 4 holding registers at 9 shown with a word-swapped
// float (float32 CDAB); the master window and the traffic window each saved as an image. Each
// program's shot (NettapTrafficShot.cpp, LinetapTrafficShot.cpp) gives its slave and its link.
// Usage: PROGRAM MASTER.png TRAFFIC.png; QT_SCALE_FACTOR scales.

#include <QApplication>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/linux/QtBridge.h"
#include "res/resource.h"
#include "slave/SimulatedSlave.h"
#include "support/BackEndInput.h"
#include "support/ControlDriver.h"
#include "support/MasterShellInspector.h"

// Sets up the application, then shoots the window on the slave that openSlave opens, linked by
// link (which types the link fields and clicks the buttons up to the connect).
template <class MasterDlg>
int ShootTrafficWindow(
    int argc, char* argv[],
    const std::function<std::unique_ptr<SimulatedSlave>(std::string*)>& openSlave,
    const std::function<void(const ControlDriver&, SimulatedSlave&)>& link) {
    if (argc != 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG);
    }
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    std::string error;
    const auto slave = openSlave(&error);
    if (!slave) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    slave->WithMapping([](modbus_mapping_t& m) {
        m.tab_registers[10] = 0x0FDB;  // pi at 40011, word-swapped
        m.tab_registers[11] = 0x4049;
    });
    MasterDlg dialog;
    dialog.Create();
    const ControlDriver master(dialog);
    dialog.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
    link(master, *slave);
    master.Type(IDC_EDIT_RB_ADDR, u"0");
    master.Type(IDC_EDIT_RB_NB, u"20");
    master.Click(IDC_BTN_READ_BITS);
    master.Type(IDC_EDIT_RR_ADDR, u"9");
    master.Type(IDC_EDIT_RR_NB, u"4");
    master.Click(IDC_BTN_READ_REGISTERS);
    CTrafficDlg& traffic = MasterShellInspector::Traffic(dialog);
    const ControlDriver window(traffic);
    if (!back_end_input::RunEventsUntil([&] { return traffic.ShowsEveryCall(); })) return 1;
    back_end_input::Press(window.Control(IDC_COMBO_VALUES_ORDER), back_end_input::Key::Down);
    QApplication::processEvents();
    const bool saved = ToWidget(dialog.Handle())->grab().save(argv[1]) &&
                       ToWidget(traffic.Handle())->grab().save(argv[2]);
    return saved ? 0 : 1;
}
