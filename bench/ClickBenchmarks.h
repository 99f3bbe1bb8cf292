#pragma once

// A click against the slave several ways, alternating round by round so that a shared machine's
// drift falls on all of them alike.
//
// Click/: through the real dialog (message map, fields, parse, flush, call, format, texts),
// through the lean plain Qt floor, and as the bare libmodbus call; the flush that both windows
// make before the call is timed on its own too. Before every click, untimed, the quantity asked
// alternates between the workload's count and one less, so that every click sets a status line
// other than the last (and a read's values text with it), and the slave's values stay fixed or
// change. A click is timed either to its status line, the event loop then run untimed so that no
// paint is left to the next click, or to the paint of every field it changed.
//
// PhysicalFloor/: the slowest click, a read of 2,000 changing bits painted, against what Qt itself
// needs for it: the bare call, then one lone line edit of the values field's size and font given
// the same text, laid out and painted. The quantity stays, so the values field is the one field
// the click changes.
//
// Each side has its own slave, as a pseudo-terminal serves one master.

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
#include "core/ModbusMasterDlg.h"
#include "core/ReadDisplay.h"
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

// The text a read of count bits shows for the slave's values now, as the dialog writes it.
inline QString BitsText(SimulatedSlave& slave, int count) {
    WCHAR text[kDataTextCapacity];
    slave.WithMapping([&](modbus_mapping_t& m) {
        FormatReadValues(text, kDataTextCapacity, m.tab_bits, count, kBitDigits);
    });
    return QString::fromUtf16(text);
}

// Counts the paints a field receives, and whether it has painted since it was marked.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* field) { field->installEventFilter(this); }
    void Mark() { marked_ = count_; }
    bool PaintedSinceMark() const { return count_ > marked_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0, marked_ = 0;
};

// Runs the event loop, at least once, until every field has painted since it was marked; a field
// that never paints is a broken benchmark, so the wait is bounded.
inline bool AwaitPaints(const std::vector<PaintCount*>& fields) {
    const auto allPainted = [&] {
        return std::all_of(fields.begin(), fields.end(),
                           [](const PaintCount* field) { return field->PaintedSinceMark(); });
    };
    const QDeadlineTimer deadline(10000);
    do {
        QCoreApplication::processEvents();
    } while (!allPainted() && !deadline.hasExpired());
    return allPainted();
}

// The quantity a side asks for click by click: one less than the count, then the count, and so
// on, so that the first click too asks for another quantity than the field's first.
class AlternatingQuantity {
public:
    explicit AlternatingQuantity(int count) : count_(count) {}
    int Next() { return last_ = count_ - 1 + turn_++ % 2; }
    int Last() const { return last_; }

private:
    int count_, turn_ = 0, last_ = 0;
};

// One way of making the request.
struct ClickSide {
    const char* name;
    std::function<void()> prepare;            // untimed: the next quantity and values
    std::vector<PaintCount*> preparedFields;  // what prepare changes, painted before the click
    std::function<void()> click;
    std::vector<PaintCount*> changedFields;  // every field the click changes
    bool timedToPaint;  // else timed to the click's return, and the paint after it untimed
};

// Per round, each side's time per click, by the wall clock and by this thread's processor time.
struct SideTimes {
    std::vector<double> wall, cpu;
};

// This thread's processor time: what the click costs the program. Other programs on a loaded
// machine lengthen it less than the wall clock, though not by nothing (they share the caches).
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

// Runs the rounds, each side taking its turn, each round starting with another side; returns
// whether every changed field painted.
inline bool RunRounds(benchmark::State& state, const std::vector<ClickSide>& sides,
                      std::vector<SideTimes>& times) {
    const int count = static_cast<int>(sides.size());
    const int clicks = Rounds().clicksPerRound;
    times.assign(sides.size(), {});
    bool painted = true;
    int round = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < count; ++turn) {
            const int side = (turn + round) % count;
            const ClickSide& way = sides[side];
            double wall = 0, cpu = 0;
            for (int i = 0; i < clicks; ++i) {
                for (PaintCount* field : way.preparedFields) field->Mark();
                way.prepare();
                painted &= AwaitPaints(way.preparedFields);
                for (PaintCount* field : way.changedFields) field->Mark();
                const auto wallStart = std::chrono::steady_clock::now();
                const double cpuStart = ThreadMicroseconds();
                way.click();
                if (way.timedToPaint) painted &= AwaitPaints(way.changedFields);
                cpu += ThreadMicroseconds() - cpuStart;
                wall += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() -
                                                                  wallStart)
                            .count();
                if (!way.timedToPaint) painted &= AwaitPaints(way.changedFields);
            }
            times[side].wall.push_back(wall / clicks);
            times[side].cpu.push_back(cpu / clicks);
        }
        ++round;
    }
    return painted;
}

// Each side's median time per click, and for each named pair of sides the median of the rounds'
// own ratios with the middle half of the rounds, by both clocks.
inline void ReportRounds(benchmark::State& state, const std::vector<ClickSide>& sides,
                         const std::vector<SideTimes>& times,
                         std::initializer_list<std::tuple<const char*, int, int>> ratios) {
    state.counters["clicks_per_round"] = Rounds().clicksPerRound;
    for (const auto& [clock, member] :
         {std::pair("", &SideTimes::wall), std::pair("_cpu", &SideTimes::cpu)}) {
        for (std::size_t side = 0; side < sides.size(); ++side) {
            state.counters[std::string(sides[side].name) + clock + "_us"] =
                Quantile(times[side].*member, 0.5);
        }
        for (const auto& [name, numerator, denominator] : ratios) {
            const std::vector<double>& over = times[numerator].*member;
            const std::vector<double>& under = times[denominator].*member;
            std::vector<double> perRound;
            for (std::size_t i = 0; i < over.size(); ++i) perRound.push_back(over[i] / under[i]);
            const std::string key = std::string(name) + clock + "_ratio";
            state.counters[key] = Quantile(perRound, 0.5);
            state.counters[key + "_q1"] = Quantile(perRound, 0.25);
            state.counters[key + "_q3"] = Quantile(perRound, 0.75);
        }
    }
}

// The master window, connected to a slave of its own, its fields set for the workload.
template <class MasterDlg>
struct ConnectedDialog {
    ConnectedDialog(const Link& link, const Workload& workload) : slave(link.open()) {
        dialog.Create();
        link.connectWindow(driver, *slave);
        SetWidgetText(*driver.Control(workload.addrField), "0");
        SetWidgetText(*driver.Control(workload.nbField), QString::number(workload.count));
        if (workload.write) {
            SetWidgetText(*driver.Control(workload.dataField), SendTokens(workload));
        }
    }
    ~ConnectedDialog() { modbus_free(MasterDlgInspector::Context(dialog)); }

    // Whether the window shows its Return Code field whole: on a screen too small for it, it
    // would scroll.
    bool ShowsStatusWhole() const {
        const QWidget* status = driver.Control(IDC_EDIT_RETURN);
        return status->visibleRegion() == QRegion(status->rect());
    }

    std::unique_ptr<SimulatedSlave> slave;
    MasterDlg dialog;
    DialogDriver driver{dialog};
};

// A bare libmodbus context on a slave of its own.
struct BareLink {
    explicit BareLink(const Link& link) : slave(link.open()), context(link.connectBare(*slave)) {}
    ~BareLink() {
        modbus_close(context);
        modbus_free(context);
    }
    std::unique_ptr<SimulatedSlave> slave;
    modbus_t* context;
};

template <class MasterDlg>
void ClickAlternated(benchmark::State& state, const Link& link, const Workload& workload,
                     bool changing) {
    ConnectedDialog<MasterDlg> window(link, workload);
    DialogDriver& driver = window.driver;
    BareLink plainLink(link), bare(link);
    PlainQtMaster plain(plainLink.context, workload);
    plain.show();

    auto* dialogButton = qobject_cast<QAbstractButton*>(driver.Control(workload.button));
    QWidget* dialogLength = driver.Control(workload.nbField);
    AlternatingQuantity dialogQuantity(workload.count), plainQuantity(workload.count),
        bareQuantity(workload.count);
    const auto prepareDialog = [&] {
        if (changing) ChangeValues(*window.slave);
        SetWidgetText(*dialogLength, QString::number(dialogQuantity.Next()));
    };
    const auto clickDialog = [&] { QTest::mouseClick(dialogButton, Qt::LeftButton); };
    const auto preparePlain = [&] {
        if (changing) ChangeValues(*plainLink.slave);
        plain.LengthField()->setText(QString::number(plainQuantity.Next()));
    };
    const auto clickPlain = [&] { QTest::mouseClick(plain.Button(), Qt::LeftButton); };
    const auto prepareBare = [&] {
        if (changing) ChangeValues(*bare.slave);
        bareQuantity.Next();
    };
    int bareResult = 0;
    const auto callBare = [&] {
        bareResult = BareCall(bare.context, workload, bareQuantity.Last());
        benchmark::DoNotOptimize(bareResult);
    };
    const auto flushBare = [&] { modbus_flush(bare.context); };

    PaintCount dialogLengthPaints(dialogLength),
        dialogStatusPaints(driver.Control(IDC_EDIT_RETURN)),
        dialogDataPaints(driver.Control(workload.dataField));
    PaintCount plainLengthPaints(plain.LengthField()), plainStatusPaints(plain.StatusField()),
        plainDataPaints(plain.DataField());
    // A read shows another text with every other quantity; a write leaves its data field alone.
    std::vector<PaintCount*> dialogChanged{&dialogStatusPaints}, plainChanged{&plainStatusPaints};
    if (!workload.write) {
        dialogChanged.push_back(&dialogDataPaints);
        plainChanged.push_back(&plainDataPaints);
    }
    const std::vector<ClickSide> sides{
        {"dialog_status", prepareDialog, {&dialogLengthPaints}, clickDialog, dialogChanged, false},
        {"floor_status", preparePlain, {&plainLengthPaints}, clickPlain, plainChanged, false},
        {"bare", prepareBare, {}, callBare, {}, false},
        {"dialog_painted", prepareDialog, {&dialogLengthPaints}, clickDialog, dialogChanged, true},
        {"floor_painted", preparePlain, {&plainLengthPaints}, clickPlain, plainChanged, true},
        {"flush", [] {}, {}, flushBare, {}, false}};
    std::vector<SideTimes> times;
    const bool painted = RunRounds(state, sides, times);
    ReportRounds(state, sides, times, {{"status", 0, 1}, {"painted", 3, 4}});

    const QString expected = QString("ret = %1 : No error\n").arg(dialogQuantity.Last());
    if (!window.ShowsStatusWhole()) {
        state.SkipWithError("the screen is too small for the window");
    } else if (driver.Text(IDC_EDIT_RETURN) != expected ||
               WidgetText(*plain.StatusField()) != expected || bareResult != bareQuantity.Last()) {
        state.SkipWithError("a click failed");
    } else if (!workload.write && driver.Text(workload.dataField) != plain.DataField()->text()) {
        state.SkipWithError("the floor shows other values than the dialog");
    } else if (!painted) {
        state.SkipWithError("a changed field did not paint");
    }
}

template <class MasterDlg>
void AgainstPhysicalFloor(benchmark::State& state, const Link& link, const Workload& bitsRead) {
    ConnectedDialog<MasterDlg> window(link, bitsRead);
    DialogDriver& driver = window.driver;
    BareLink plainLink(link), bare(link);
    PlainQtMaster plain(plainLink.context, bitsRead);
    plain.show();
    QWidget* dialogData = driver.Control(bitsRead.dataField);
    QLineEdit lone;
    lone.setFont(dialogData->font());
    lone.resize(dialogData->size());
    lone.show();

    auto* dialogButton = qobject_cast<QAbstractButton*>(driver.Control(bitsRead.button));
    const auto prepareDialog = [&] { ChangeValues(*window.slave); };
    const auto clickDialog = [&] { QTest::mouseClick(dialogButton, Qt::LeftButton); };
    const auto preparePlain = [&] { ChangeValues(*plainLink.slave); };
    const auto clickPlain = [&] { QTest::mouseClick(plain.Button(), Qt::LeftButton); };
    QString loneText;
    const auto preparePhysical = [&] {
        ChangeValues(*bare.slave);
        loneText = BitsText(*bare.slave, bitsRead.count);
    };
    int bareResult = 0;
    const auto clickPhysical = [&] {
        bareResult = BareCall(bare.context, bitsRead, bitsRead.count);
        lone.setText(loneText);
        lone.setCursorPosition(0);  // the values shown from their start, as the dialog shows them
    };
    PaintCount dialogPaints(dialogData), plainPaints(plain.DataField()), lonePaints(&lone);
    const std::vector<ClickSide> sides{
        {"dialog_painted", prepareDialog, {}, clickDialog, {&dialogPaints}, true},
        {"floor_painted", preparePlain, {}, clickPlain, {&plainPaints}, true},
        {"physical_painted", preparePhysical, {}, clickPhysical, {&lonePaints}, true}};
    std::vector<SideTimes> times;
    const bool painted = RunRounds(state, sides, times);
    ReportRounds(state, sides, times, {{"physical", 0, 2}, {"floor_physical", 1, 2}});

    if (!window.ShowsStatusWhole()) {
        state.SkipWithError("the screen is too small for the window");
    } else if (bareResult != bitsRead.count) {
        state.SkipWithError("a click failed");
    } else if (driver.Text(bitsRead.dataField) != lone.text() ||
               plain.DataField()->text() != lone.text()) {
        state.SkipWithError("the floors show other values than the dialog");
    } else if (!painted) {
        state.SkipWithError("a changed field did not paint");
    }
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
    const Workload& largestBitsRead = kWorkloads[0];
    const std::string name =
        std::string("PhysicalFloor/") + link.name + "/" + largestBitsRead.name + "/changing";
    benchmark::RegisterBenchmark(name.c_str(), AgainstPhysicalFloor<MasterDlg>, link,
                                 largestBitsRead)
        ->Iterations(Rounds().rounds)
        ->Unit(benchmark::kMillisecond);
}
