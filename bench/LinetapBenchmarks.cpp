// Linetap's clicks over a pseudo-terminal to the simulated RTU slave.

#include "BenchMain.h"
#include "ClickBenchmarks.h"
#include "linetap/LinetapDlg.h"

namespace {

constexpr int kSlaveId = 1;

// The pseudo-terminal's path exists only once the slave is open, so the window and the bare
// libmodbus context both take it from the slave they are handed.
const Link kRtu{
    "RTU",
    [] {
        std::string error;
        return SimulatedSlave::OpenRtu(kSlaveId, &error);
    },
    [](DialogDriver& driver, SimulatedSlave& slave) {
        SetWidgetText(*driver.Control(IDC_NETADDR), QString::fromStdString(slave.DevicePath()));
        SetWidgetText(*driver.Control(IDC_COMBO_BAUD), "115200");
        driver.Click(IDC_BTN_NEW);
        SetWidgetText(*driver.Control(IDC_EDIT_SLAVE), QString::number(kSlaveId));
        driver.Click(IDC_BTN_SET_SLAVE);
        driver.Click(IDC_BTN_CONNECT);
    },
    [](SimulatedSlave& slave) {
        // The rate and slave number equal those entered in the window above, so both masters reach
        // the same slave alike; whoever receives the context has to free it.
        modbus_t* context = modbus_new_rtu(slave.DevicePath().c_str(), 115200, 'N', 8, 1);
        modbus_set_slave(context, kSlaveId);
        modbus_connect(context);
        return context;
    }};

}  // namespace

int main(int argc, char* argv[]) {
    return RunBenchmarks(argc, argv, [] { RegisterClickBenchmarks<CLinetapDlg>(kRtu); });
}
