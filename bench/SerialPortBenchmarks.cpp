// How long the port field's completion takes to list the machine's serial ports: over a folder
// that stands in for a /dev with 100 candidates among other devices, and over this machine's.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/serial/linux/SerialPortNamesIn.h"
#include "support/DeviceFolder.h"

namespace {

constexpr int kPortType16550A = 4;
constexpr int kPortTypeUnknown = 0;
// Every candidate is a link to a character device; the null device stands for the ports.
constexpr char kDevice[] = "/dev/null";

// 30 USB ports with an alias each, 20 ACM ports with 10 aliases, 10 ttyS ports with a UART:
// 100 candidates. Beside them, 22 ttyS ports without one, which are asked too, and 64
// consoles, which are not.
void ArrangeHundredCandidates(DeviceFolder& folder) {
    for (int i = 0; i < 30; ++i) {
        const std::string port = "ttyUSB" + std::to_string(i);
        folder.AddLink(port, kDevice);
        folder.AddLink("serial/by-id/usb-Maker_Adapter_" + std::to_string(i) + "-if00-port0",
                       "../../" + port);
    }
    for (int i = 0; i < 20; ++i) {
        const std::string port = "ttyACM" + std::to_string(i);
        folder.AddLink(port, kDevice);
        if (i < 10)
            folder.AddLink("serial/by-id/usb-Maker_Modem_" + std::to_string(i), "../../" + port);
    }
    for (int i = 0; i < 32; ++i) {
        const std::string port = "ttyS" + std::to_string(i);
        folder.AddLink(port, kDevice);
        folder.SetPortType(port, i < 10 ? kPortType16550A : kPortTypeUnknown);
    }
    for (int i = 0; i < 64; ++i) folder.AddLink("tty" + std::to_string(i), kDevice);
}

void BM_ListHundredSerialPorts(benchmark::State& state) {
    DeviceFolder folder;
    ArrangeHundredCandidates(folder);
    std::size_t offered = 0;
    for (auto _ : state) {
        offered = ListSerialPortsIn(folder.Places()).size();
        benchmark::DoNotOptimize(offered);
    }
    state.counters["offered"] = static_cast<double>(offered);
    if (offered != 100) state.SkipWithError("the folder does not offer 100 candidates");
}
BENCHMARK(BM_ListHundredSerialPorts)->Unit(benchmark::kMicrosecond);

void BM_ListThisMachinesSerialPorts(benchmark::State& state) {
    std::size_t offered = 0;
    for (auto _ : state) {
        offered = ListSerialPorts().size();
        benchmark::DoNotOptimize(offered);
    }
    state.counters["offered"] = static_cast<double>(offered);
}
BENCHMARK(BM_ListThisMachinesSerialPorts)->Unit(benchmark::kMicrosecond);

}  // namespace
