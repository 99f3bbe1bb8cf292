// Linetap's traffic and values window beside the simulated slave 17 over a pseudo-terminal.

#include "TrafficWindowShot.h"
#include "linetap/LinetapDlg.h"

int main(int argc, char* argv[]) {
    return ShootTrafficWindow<CLinetapDlg>(
        argc, argv, [](std::string* error) { return SimulatedSlave::OpenRtu(17, error); },
        [](const ControlDriver& master, SimulatedSlave& slave) {
            const std::string& device = slave.DevicePath();
            // The path is known only once the slave is open. Each byte becomes one UTF-16 unit,
            // which is right for ASCII paths.
            master.Type(IDC_NETADDR, std::u16string(device.begin(), device.end()));
            master.Click(IDC_BTN_NEW);
            // Must match the 17 given to OpenRtu: an RTU slave answers only its own address.
            master.Type(IDC_EDIT_SLAVE, u"17");
            master.Click(IDC_BTN_SET_SLAVE);
            master.Click(IDC_BTN_CONNECT);
        });
}
