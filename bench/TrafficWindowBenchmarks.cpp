// What the traffic window costs a click of Nettap's window against a slave on loopback: two
// windows side by side, one with the traffic window open and one without, clicked in turn so
// that a shared machine's drift falls on both alike; and the memory of 10,000 clicks with it
// open, which the kept rows bound.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <fstream>
#include <memory>
#include <vector>

#include "nettap/NettapDlg.h"
#include "platform/ui/BackEnd.h"
#include "platform/ui/linux/QtBridge.h"
#include "res/resource.h"
#include "slave/SimulatedSlave.h"
#include "support/DialogDriver.h"
#include "support/MasterDlgInspector.h"
#include "support/MasterShellInspector.h"

namespace {

constexpr int kMemoryClicks = 10000;

struct Read {
    int button;
    int addrField;
    int nbField;
    const char* nb;
};

constexpr Read kHoldingRegisters125{IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_ADDR, IDC_EDIT_RR_NB,
                                    "125"};
constexpr Read kCoils2000{IDC_BTN_READ_BITS, IDC_EDIT_RB_ADDR, IDC_EDIT_RB_NB, "2000"};

// A connected Nettap window with its own slave, the read's fields filled in.
class Session {
public:
    Session(const Read& read, bool trafficOpen) {
        std::string error;
        slave_ = SimulatedSlave::ListenTcp("127.0.0.1", 0, &error);
        dialog_.Create();
        driver_.Type(IDC_NETADDR, "127.0.0.1");
        driver_.Type(IDC_EDIT_PORT, QString::number(slave_->Port()));
        driver_.Click(IDC_BTN_NEW);
        driver_.Click(IDC_BTN_CONNECT);
        if (trafficOpen) dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
        driver_.Type(read.addrField, "0");
        driver_.Type(read.nbField, read.nb);
        button_ = backend::Control(dialog_.Handle(), read.button);
    }
    ~Session() {
        if (modbus_t* context = MasterDlgInspector::Context(dialog_)) {
            modbus_close(context);
            modbus_free(context);
        }
    }

    void Click() { backend::Click(button_); }
    int Rows() {
        auto* list = qobject_cast<QPlainTextEdit*>(ToWidget(
            backend::Control(MasterShellInspector::Traffic(dialog_).Handle(), IDC_EDIT_TRAFFIC)));
        return list != nullptr ? list->blockCount() : 0;
    }

private:
    std::unique_ptr<SimulatedSlave> slave_;
    CNettapDlg dialog_;
    DialogDriver driver_{dialog_};
    NativeWindow* button_ = nullptr;
};

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Microseconds(const std::chrono::steady_clock::duration& duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

void TrafficWindowCost(benchmark::State& state, const Read& read) {
    Session closed(read, false);
    Session open(read, true);
    std::vector<double> closedTimes;
    std::vector<double> openTimes;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        closed.Click();
        const auto between = std::chrono::steady_clock::now();
        open.Click();
        const auto end = std::chrono::steady_clock::now();
        closedTimes.push_back(Microseconds(between - start));
        openTimes.push_back(Microseconds(end - between));
    }
    const double closedMedian = Median(closedTimes);
    const double openMedian = Median(openTimes);
    state.counters["closed_us"] = closedMedian;
    state.counters["open_us"] = openMedian;
    state.counters["open_to_closed"] = openMedian / closedMedian;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

void TrafficWindowMemory(benchmark::State& state) {
    Session open(kHoldingRegisters125, true);
    // The list full first: from here on each row added drops one.
    for (int click = 0; click < kKeptTrafficRows; ++click) open.Click();
    const long settled = ResidentKilobytes();
    for (auto _ : state) {
        for (int click = 0; click < kMemoryClicks; ++click) open.Click();
    }
    state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - settled);
    state.counters["rows"] = open.Rows();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("TrafficWindowCost/FC3x125", TrafficWindowCost,
                                 kHoldingRegisters125);
    benchmark::RegisterBenchmark("TrafficWindowCost/FC1x2000", TrafficWindowCost, kCoils2000);
    benchmark::RegisterBenchmark("TrafficWindowMemory/10000clicks", TrafficWindowMemory)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
