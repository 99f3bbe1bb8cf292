// Nettap's traffic and values window as the README shows it: beside the simulated slave on
// loopback, after a connect, a read of 4 holding registers at 9 shown with a word-swapped float
// (float32 CDAB) and a read of 20 coils before it; the master window and the traffic window each
// saved as an image. Usage: traffic_window_shot MASTER.png TRAFFIC.png (QT_SCALE_FACTOR scales).

#include <QApplication>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <string>

#include "nettap/NettapDlg.h"
#include "res/resource.h"
#include "platform/ui/linux/QtBridge.h"
#include "slave/SimulatedSlave.h"
#include "support/BackEndInput.h"
#include "support/ControlDriver.h"
#include "support/MasterShellInspector.h"

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG);
    }
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    std::string error;
    const auto slave = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
    if (!slave) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    slave->WithMapping([](modbus_mapping_t& m) {
        m.tab_registers[10] = 0x0FDB;  // pi at 40011, word-swapped
        m.tab_registers[11] = 0x4049;
    });
    CNettapDlg dialog;
    dialog.Create();
    const ControlDriver master(dialog);
    master.Type(IDC_NETADDR, u"127.0.0.1");
    const std::string port = std::to_string(slave->Port());
    master.Type(IDC_EDIT_PORT, std::u16string(port.begin(), port.end()));
    dialog.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
    master.Click(IDC_BTN_NEW);
    master.Click(IDC_BTN_CONNECT);
    master.Type(IDC_EDIT_RB_ADDR, u"0");
    master.Type(IDC_EDIT_RB_NB, u"20");
    master.Click(IDC_BTN_READ_BITS);
    master.Type(IDC_EDIT_RR_ADDR, u"9");
    master.Type(IDC_EDIT_RR_NB, u"4");
    master.Click(IDC_BTN_READ_REGISTERS);
    CTrafficDlg& traffic = MasterShellInspector::Traffic(dialog);
    const ControlDriver window(traffic);
    if (!back_end_input::RunEventsUntil([&] { return traffic.ShowsEveryCall(); })) return 1;
    back_end_input::Press(window.Control(IDC_COMBO_WORD_ORDER), back_end_input::Key::Down);
    QApplication::processEvents();
    const bool saved = ToWidget(dialog.Handle())->grab().save(argv[1]) &&
                       ToWidget(traffic.Handle())->grab().save(argv[2]);
    return saved ? 0 : 1;
}
