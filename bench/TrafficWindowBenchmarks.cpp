// What the traffic window costs Nettap's clicks on loopback.
//
// Cost/: the same read through two windows, one with the traffic window open and one without,
// alternating round by round as the click benchmarks do, the slave's values changing, timed to the
// status line and to the paint of every field of the master window the click changed. The open
// window shows what a click took a moment later; the painted timing takes that showing in
// whenever it falls inside a click's wait for its paint, as it would for a user clicking that fast.
//
// Show/: that showing on its own, after an untimed click: the rows and values laid out and
// painted.
//
// Memory/: 10,000 reads with the window open, each painted, after the list has filled: what the
// process keeps growing by, and the rows the list keeps.

#include <QAbstractItemView>

#include "BenchMain.h"
#include "ClickBenchmarks.h"
#include "RepeatedRead.h"
#include "TcpLink.h"
#include "nettap/NettapDlg.h"
#include "platform/ui/BackEnd.h"
#include "support/MasterShellInspector.h"

namespace {

QWidget* TrafficControl(CNettapDlg& dialog, int id) {
    return ToWidget(backend::Control(MasterShellInspector::Traffic(dialog).Handle(), id));
}

QAbstractItemView* TrafficList(CNettapDlg& dialog, int id) {
    return qobject_cast<QAbstractItemView*>(TrafficControl(dialog, id));
}

int ShownRows(CNettapDlg& dialog) {
    return backend::ListRowCount(ToNative(TrafficControl(dialog, IDC_LIST_TRAFFIC)));
}

// Whether the traffic window has shown every click it took, waiting for it as long as it takes.
bool AwaitShown(CNettapDlg& dialog) {
    return QTest::qWaitFor([&] { return MasterShellInspector::Traffic(dialog).ShowsEveryCall(); },
                           10000);
}

// A connected window with its traffic window open or not, clicked with its slave's values and the
// quantity asked changing each time, so that each click shows other values.
struct ReadingWindow {
    ReadingWindow(const Workload& read, bool trafficOpen)
        : window(kTcp, read), quantity(read.count) {
        if (trafficOpen) window.dialog.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
        button = qobject_cast<QAbstractButton*>(window.driver.Control(read.button));
        length = window.driver.Control(read.nbField);
    }
    void Prepare() {
        ChangeValues(*window.slave);
        SetWidgetText(*length, QString::number(quantity.Next()));
    }
    void Click() { QTest::mouseClick(button, Qt::LeftButton); }
    QString Status() { return window.driver.Text(IDC_EDIT_RETURN); }

    ConnectedDialog<CNettapDlg> window;
    AlternatingQuantity quantity;
    QAbstractButton* button;
    QWidget* length;
};

void TrafficWindowCost(benchmark::State& state, const Workload& read) {
    ReadingWindow closed(read, false), open(read, true);
    DialogDriver &closedDriver = closed.window.driver, &openDriver = open.window.driver;
    PaintCount closedLength(closed.length), openLength(open.length),
        closedStatus(closedDriver.Control(IDC_EDIT_RETURN)),
        openStatus(openDriver.Control(IDC_EDIT_RETURN)),
        closedData(closedDriver.Control(read.dataField)),
        openData(openDriver.Control(read.dataField));
    const auto prepareClosed = [&] { closed.Prepare(); };
    const auto prepareOpen = [&] { open.Prepare(); };
    const auto clickClosed = [&] { closed.Click(); };
    const auto clickOpen = [&] { open.Click(); };
    const std::vector<ClickSide> sides{
        {"closed_status",
         prepareClosed,
         {&closedLength},
         clickClosed,
         {&closedStatus, &closedData},
         false},
        {"open_status", prepareOpen, {&openLength}, clickOpen, {&openStatus, &openData}, false},
        {"closed_painted",
         prepareClosed,
         {&closedLength},
         clickClosed,
         {&closedStatus, &closedData},
         true},
        {"open_painted", prepareOpen, {&openLength}, clickOpen, {&openStatus, &openData}, true}};
    std::vector<SideTimes> times;
    const bool painted = RunRounds(state, sides, times);
    ReportRounds(state, sides, times,
                 {{"open_closed_status", 1, 0}, {"open_closed_painted", 3, 2}});

    const QString expected = QString("ret = %1 : No error\n").arg(open.quantity.Last());
    if (closed.Status() != expected || open.Status() != expected) {
        state.SkipWithError("a click failed");
    } else if (!painted) {
        state.SkipWithError("a changed field did not paint");
    } else if (!AwaitShown(open.window.dialog) || ShownRows(open.window.dialog) < 2 ||
               MasterShellInspector::Traffic(closed.window.dialog).IsOpen()) {
        state.SkipWithError("the open window shows no rows, or the closed one shows some");
    }
}

void TrafficWindowShow(benchmark::State& state, const Workload& read) {
    ReadingWindow open(read, true);
    CTrafficDlg& traffic = MasterShellInspector::Traffic(open.window.dialog);
    // A list paints on its viewport.
    PaintCount openLength(open.length),
        list(TrafficList(open.window.dialog, IDC_LIST_TRAFFIC)->viewport()),
        values(TrafficList(open.window.dialog, IDC_LIST_VALUES)->viewport());
    int shownEarly = 0;  // a click the window had shown before its showing was timed
    const auto prepareAndClick = [&] {
        open.Prepare();
        open.Click();
    };
    const auto show = [&] {
        if (traffic.ShowsEveryCall()) ++shownEarly;
        traffic.SendMessage(WM_TIMER, kShowCallsTimer);
    };
    const std::vector<ClickSide> sides{
        {"show", prepareAndClick, {&openLength}, show, {&list, &values}, true}};
    std::vector<SideTimes> times;
    const bool painted = RunRounds(state, sides, times);
    ReportRounds(state, sides, times, {});
    state.counters["shown_early"] = shownEarly;
    if (!painted) state.SkipWithError("the list or the values did not paint");
}

void TrafficWindowMemory(benchmark::State& state) {
    RepeatedRead reads(kWorkloads[1]);
    CNettapDlg& dialog = reads.Dialog();
    dialog.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
    // The list full first: from here on each row shown drops one.
    while (ShownRows(dialog) < kKeptTrafficRows) reads.Click();
    const long before = ResidentKiB();
    for (auto _ : state) reads.Click();
    const bool shown = AwaitShown(dialog);
    state.counters["resident_growth_KiB"] = static_cast<double>(ResidentKiB() - before);
    state.counters["rows"] = ShownRows(dialog);
    if (const char* failure = reads.Failure()) {
        state.SkipWithError(failure);
    } else if (!shown || ShownRows(dialog) != kKeptTrafficRows) {
        state.SkipWithError("the list does not keep its thousand rows");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunBenchmarks(argc, argv, [] {
        for (const Workload& read : {kWorkloads[1], kWorkloads[0]}) {
            benchmark::RegisterBenchmark((std::string("Cost/TCP/") + read.name).c_str(),
                                         TrafficWindowCost, read)
                ->Iterations(Rounds().rounds)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("Show/TCP/") + read.name).c_str(),
                                         TrafficWindowShow, read)
                ->Iterations(Rounds().rounds)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("Memory/ResidentGrowth", TrafficWindowMemory)
            ->Iterations(Rounds().memoryClicks)
            ->Unit(benchmark::kMicrosecond);
    });
}
