#pragma once

// A click against the slave three ways, alternating round by round so that a shared machine's
// drift falls on all of them alike: through the real dialog (message map, fields, parse, flush,
// call, format, texts), through the lean plain Qt floor, and as the bare libmodbus call; the
// flush that both windows make before the call is timed on its own too. Each round
// times a run of clicks to the status line (no event loop) and to the painted fields (the event
// loop runs until the changed fields have painted); the slave's values stay fixed or change
// before every click. Each side has its own slave, as a pseudo-terminal serves one master.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BenchMain.h"
#include "PlainQtMaster.h"
#include "platform/ui/linux/QtBridge.h"
#include "slave/SimulatedSlave.h"
#include "support/DialogDriver.h"
#include "support/MasterDlgInspector.h"

struct Link {
    const char* name;
    std::function<std::unique_ptr<SimulatedSlave>()> open;
    // Creates and connects the window's context, through its link fields and buttons.
    std::function<void(DialogDriver&, SimulatedSlave&)> connectWindow;
    std::function<modbus_t*(SimulatedSlave&)> connectBare;
};

inline void ChangeValues(SimulatedSlave& slave) {
    slave.WithMapping([](modbus_mapping_t& m) {
        m.tab_bits[0] ^= 1;
        ++m.tab_registers[0];
    });
}

// Counts the paints a field receives.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* field) { field->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// One way of making the request, and the field whose paint ends a click when it changes.
struct ClickSide {
    std::function<void()> click;
    PaintCount* dataPaints;  // null: time the click to its status line only
};

// This thread's processor time: what the click costs the program, which a loaded machine's
// preemption does not lengthen.
inline double ThreadMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// The value a fraction of the way through the sorted values: 0.5 is the median.
inline double Quantile(std::vector<double> values, double fraction) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Runs the event loop until the click's changed data field has painted, or once if nothing
// changed; a field that never paints is a broken benchmark, so the wait is bounded.
inline bool Paint(PaintCount& dataPaints, int before, bool dataChanges) {
    const QDeadlineTimer deadline(10000);
    do {
        QCoreApplication::processEvents();
    } while (dataChanges && dataPaints.count == before && !deadline.hasExpired());
    return !dataChanges || dataPaints.count > before;
}

template <class MasterDlg>
void ClickAlternated(benchmark::State& state, const Link& link, const Workload& workload,
                     bool changing) {
    const auto dialogSlave = link.open(), plainSlave = link.open(), bareSlave = link.open();
    MasterDlg dialog;
    dialog.Create();
    DialogDriver driver(dialog);
    link.connectWindow(driver, *dialogSlave);
    SetWidgetText(*driver.Control(workload.addrField), "0");
    SetWidgetText(*driver.Control(workload.nbField), QString::number(workload.count));
    if (workload.write) SetWidgetText(*driver.Control(workload.dataField), SendTokens(workload));
    modbus_t* plainContext = link.connectBare(*plainSlave);
    PlainQtMaster plain(plainContext, workload);
    plain.show();
    modbus_t* bareContext = link.connectBare(*bareSlave);

    auto* dialogButton = qobject_cast<QAbstractButton*>(driver.Control(workload.button));
    const auto clickDialog = [&] {
        if (changing) ChangeValues(*dialogSlave);
        QTest::mouseClick(dialogButton, Qt::LeftButton);
    };
    const auto clickPlain = [&] {
        if (changing) ChangeValues(*plainSlave);
        QTest::mouseClick(plain.Button(), Qt::LeftButton);
    };
    int bareResult = 0;
    const auto callBare = [&] {
        if (changing) ChangeValues(*bareSlave);
        bareResult = BareCall(bareContext, workload);
        benchmark::DoNotOptimize(bareResult);
    };
    const auto flushBare = [&] { modbus_flush(bareContext); };
    PaintCount dialogPaints(driver.Control(workload.dataField));
    PaintCount plainPaints(plain.DataField());
    const char* const names[] = {"dialog_status",  "floor_status",  "bare",
                                 "dialog_painted", "floor_painted", "flush"};
    const ClickSide sides[] = {{clickDialog, nullptr},     {clickPlain, nullptr},
                               {callBare, nullptr},        {clickDialog, &dialogPaints},
                               {clickPlain, &plainPaints}, {flushBare, nullptr}};
    constexpr int kSides = std::size(sides);
    const bool dataChanges = changing && !workload.write;
    const int clicks = Rounds().clicksPerRound;
    // Per click, by the wall clock and by this thread's processor time.
    std::vector<double> wall[kSides], cpu[kSides];
    bool painted = true;
    int round = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < kSides; ++turn) {
            const int side = (turn + round) % kSides;
            const ClickSide& way = sides[side];
            const auto wallStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadMicroseconds();
            for (int i = 0; i < clicks; ++i) {
                const int before = way.dataPaints != nullptr ? way.dataPaints->count : 0;
                way.click();
                if (way.dataPaints != nullptr)
                    painted &= Paint(*way.dataPaints, before, dataChanges);
            }
            cpu[side].push_back((ThreadMicroseconds() - cpuStart) / clicks);
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - wallStart;
            wall[side].push_back(took.count() / clicks);
        }
        ++round;
    }
    for (const auto& [clock, times] : {std::pair("", &wall), std::pair("_cpu", &cpu)}) {
        for (int side = 0; side < kSides; ++side) {
            state.counters[std::string(names[side]) + clock + "_us"] =
                Quantile((*times)[side], 0.5);
        }
        // The ratio of each round's neighbouring runs, and how far the rounds spread.
        for (const auto& [name, dialogSide, floorSide] :
             {std::tuple("status", 0, 1), std::tuple("painted", 3, 4)}) {
            std::vector<double> ratios;
            for (int i = 0; i < round; ++i) {
                ratios.push_back((*times)[dialogSide][i] / (*times)[floorSide][i]);
            }
            const std::string key = std::string(name) + clock + "_ratio";
            state.counters[key] = Quantile(ratios, 0.5);
            state.counters[key + "_q1"] = Quantile(ratios, 0.25);
            state.counters[key + "_q3"] = Quantile(ratios, 0.75);
        }
    }

    const QString expected = QString("ret = %1 : No error\n").arg(workload.count);
    if (driver.Text(IDC_EDIT_RETURN) != expected || WidgetText(*plain.StatusField()) != expected ||
        bareResult != workload.count) {
        state.SkipWithError("a click failed");
    } else if (!workload.write && driver.Text(workload.dataField) != plain.DataField()->text()) {
        state.SkipWithError("the floor shows other values than the dialog");
    } else if (!painted) {
        state.SkipWithError("a changed field did not paint");
    }
    modbus_close(bareContext);
    modbus_free(bareContext);
    modbus_close(plainContext);
    modbus_free(plainContext);
    modbus_free(MasterDlgInspector::Context(dialog));
}

template <class MasterDlg>
void RegisterClickBenchmarks(const Link& link) {
    for (const Workload& workload : kWorkloads) {
        for (const bool changing : {false, true}) {
            const std::string name = std::string("Click/") + link.name + "/" + workload.name +
                                     (changing ? "/changing" : "/fixed");
            benchmark::RegisterBenchmark(name.c_str(), ClickAlternated<MasterDlg>, link, workload,
                                         changing)
                ->Iterations(Rounds().rounds)
                ->Unit(benchmark::kMillisecond);
        }
    }
}
