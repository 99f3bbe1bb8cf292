// Nettap's traffic and values window beside the simulated slave over TCP on loopback.

#include "TrafficWindowShot.h"
#include "nettap/NettapDlg.h"

int main(int argc, char* argv[]) {
    return ShootTrafficWindow<CNettapDlg>(
        argc, argv,
        [](std::string* error) { return SimulatedSlave::ListenTcp("127.0.0.1", 0, error); },
        [](const ControlDriver& master, SimulatedSlave& slave) {
            master.Type(IDC_NETADDR, u"127.0.0.1");
            const std::string port = std::to_string(slave.Port());
            master.Type(IDC_EDIT_PORT, std::u16string(port.begin(), port.end()));
            master.Click(IDC_BTN_NEW);
            master.Click(IDC_BTN_CONNECT);
        });
}
