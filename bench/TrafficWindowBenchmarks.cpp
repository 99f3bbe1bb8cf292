// What the traffic window costs Nettap's clicks on loopback.
//
// Cost/: the same read through two windows, one with the traffic window open and one without,
// alternating round by round as the click benchmarks do, the slave's values changing, timed to the
// status line and to the paint of every field of the master window the click changed. The open
// window shows what a click took a moment later; the painted timing takes that showing in
// whenever it falls inside a click's wait for its paint, as it would for a user clicking that fast.
//
// Show/: that showing on its own, after an untimed click: the rows and values laid out and
// painted; against the floor of plain Qt table views over standard item models given the same
// row and values (PlainItemViews.h), alternating.
//
// Paced/: a user's pace, a click every 250 ms with the event loop run between, each timed from
// the press through the window's showing of it and every paint, with the window open against
// closed.
//
// Burst/: 100 clicks as fast as they come, and how many times the window shows them.
//
// Memory/: 10,000 reads with the window open, each painted, after the list has filled: what the
// process keeps growing by, and the rows the list keeps.

#include <QAbstractItemView>

#include "BenchMain.h"
#include "ClickBenchmarks.h"
#include "PlainItemViews.h"
#include "RepeatedRead.h"
#include "TcpLink.h"
#include "nettap/NettapDlg.h"
#include "platform/ui/BackEnd.h"
#include "support/MasterShellInspector.h"

namespace {

constexpr int kPacedClickMs = 250;
constexpr int kBurstClicks = 100;

QWidget* TrafficControl(CNettapDlg& dialog, int id) {
    return ToWidget(backend::Control(MasterShellInspector::Traffic(dialog).Handle(), id));
}

QAbstractItemView* TrafficList(CNettapDlg& dialog, int id) {
    return qobject_cast<QAbstractItemView*>(TrafficControl(dialog, id));
}

int ShownRows(CNettapDlg& dialog) {
    return backend::ListRowCount(ToNative(TrafficControl(dialog, IDC_LIST_TRAFFIC)));
}

// Whether the traffic window has shown every click it took, waiting for it as long as it takes
// as a program's event loop waits: asleep until the next event, the window's timer among them,
// where a test's wait wakes every 10 ms to look and so pays five turns of the loop more a click.
// While a click is unshown the window's timer is set, so that an event always comes.
bool AwaitShown(CNettapDlg& dialog) {
    const CTrafficDlg& traffic = MasterShellInspector::Traffic(dialog);
    const QDeadlineTimer deadline(10000);
    while (!traffic.ShowsEveryCall() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return traffic.ShowsEveryCall();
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

// The two windows of a comparison, and what a click of each changes.
struct OpenAndClosed {
    explicit OpenAndClosed(const Workload& read)
        : closed(read, false),
          open(read, true),
          closedLength(closed.length),
          openLength(open.length),
          closedStatus(closed.window.driver.Control(IDC_EDIT_RETURN)),
          openStatus(open.window.driver.Control(IDC_EDIT_RETURN)),
          closedData(closed.window.driver.Control(read.dataField)),
          openData(open.window.driver.Control(read.dataField)) {}

    ReadingWindow closed, open;
    PaintCount closedLength, openLength, closedStatus, openStatus, closedData, openData;
};

void TrafficWindowCost(benchmark::State& state, const Workload& read) {
    OpenAndClosed both(read);
    ReadingWindow &closed = both.closed, &open = both.open;
    PaintCount &closedLength = both.closedLength, &openLength = both.openLength,
               &closedStatus = both.closedStatus, &openStatus = both.openStatus,
               &closedData = both.closedData, &openData = both.openData;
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

// A list's rows as its cells, from the list itself.
QStringList RowCells(NativeWindow* list, int row) {
    QStringList cells;
    for (int column = 0; column < backend::ListColumnCount(list); ++column) {
        cells << QString::fromStdU16String(backend::ListCellText(list, row, column));
    }
    return cells;
}

void TrafficWindowShow(benchmark::State& state, const Workload& read) {
    ReadingWindow open(read, true);
    CTrafficDlg& traffic = MasterShellInspector::Traffic(open.window.dialog);
    NativeWindow* const trafficList =
        ToNative(TrafficControl(open.window.dialog, IDC_LIST_TRAFFIC));
    NativeWindow* const valuesList = ToNative(TrafficControl(open.window.dialog, IDC_LIST_VALUES));
    QStringList headings;
    for (int column = 0; column < backend::ListColumnCount(trafficList); ++column) {
        headings << QString::fromStdU16String(backend::ListColumnHeading(trafficList, column));
    }
    PlainItemViews plain(ToWidget(traffic.Handle())->size(), headings);
    // A list paints on its viewport.
    PaintCount openLength(open.length),
        list(TrafficList(open.window.dialog, IDC_LIST_TRAFFIC)->viewport()),
        values(TrafficList(open.window.dialog, IDC_LIST_VALUES)->viewport()),
        plainList(plain.Traffic().viewport()), plainValues(plain.Values().viewport());
    int shownEarly = 0;  // a click the window had shown before its showing was timed
    const auto prepareAndClick = [&] {
        open.Prepare();
        open.Click();
    };
    const auto show = [&] {
        if (traffic.ShowsEveryCall()) ++shownEarly;
        traffic.SendMessage(WM_TIMER, kShowCallsTimer);
    };
    // The plain views are given what the window showed for the same click, untimed.
    QStringList row;
    QList<QStringList> valueRows;
    const auto prepareThePlainViews = [&] {
        prepareAndClick();
        traffic.SendMessage(WM_TIMER, kShowCallsTimer);
        row = RowCells(trafficList, backend::ListRowCount(trafficList) - 1);
        valueRows.clear();
        for (int i = 0; i < backend::ListRowCount(valuesList); ++i) {
            valueRows << RowCells(valuesList, i);
        }
    };
    const auto showPlain = [&] { plain.Show(row, valueRows); };
    const std::vector<ClickSide> sides{
        {"show", prepareAndClick, {&openLength}, show, {&list, &values}, true},
        {"plain_show",
         prepareThePlainViews,
         {&openLength, &list, &values},
         showPlain,
         {&plainList, &plainValues},
         true}};
    std::vector<SideTimes> times;
    const bool painted = RunRounds(state, sides, times);
    ReportRounds(state, sides, times, {{"show_plain", 0, 1}});
    state.counters["shown_early"] = shownEarly;
    if (!painted) state.SkipWithError("the list or the values did not paint");
}

// A user's pace: a click every 250 ms, each timed from the press through the window's showing of
// it and its paint, the event loop run in between as it runs between a user's clicks; with the
// window open against closed.
void TrafficWindowPaced(benchmark::State& state, const Workload& read) {
    OpenAndClosed both(read);
    ReadingWindow &closed = both.closed, &open = both.open;
    PaintCount list(TrafficList(open.window.dialog, IDC_LIST_TRAFFIC)->viewport()),
        values(TrafficList(open.window.dialog, IDC_LIST_VALUES)->viewport());
    QDeadlineTimer nextPress(0);
    bool shown = true;
    const auto paced = [&](ReadingWindow& side) {
        return [&] {
            // Untimed: the rest of the quarter second since the last press.
            while (!nextPress.hasExpired())
                QTest::qWait(static_cast<int>(nextPress.remainingTime()));
            side.Prepare();
        };
    };
    const auto press = [&](ReadingWindow& side, bool shows) {
        return [&, shows] {
            nextPress.setRemainingTime(kPacedClickMs);
            side.Click();
            if (shows) shown &= AwaitShown(open.window.dialog);
        };
    };
    const std::vector<ClickSide> sides{{"closed_paced",
                                        paced(closed),
                                        {&both.closedLength},
                                        press(closed, false),
                                        {&both.closedStatus, &both.closedData},
                                        true},
                                       {"open_paced",
                                        paced(open),
                                        {&both.openLength},
                                        press(open, true),
                                        {&both.openStatus, &both.openData, &list, &values},
                                        true}};
    std::vector<SideTimes> times;
    const bool painted = RunRounds(state, sides, times);
    ReportRounds(state, sides, times, {{"open_closed_paced", 1, 0}});
    if (!painted || !shown) state.SkipWithError("a changed field or list did not paint");
}

// 100 clicks as fast as they come: the window shows them once, after the last.
void TrafficWindowBurst(benchmark::State& state, const Workload& read) {
    ReadingWindow open(read, true);
    int showings = 0;
    QObject::connect(TrafficList(open.window.dialog, IDC_LIST_TRAFFIC)->model(),
                     &QAbstractItemModel::rowsInserted, [&] { ++showings; });
    int bursts = 0;
    double burstMs = 0;
    bool shown = true;
    for (auto _ : state) {
        shown &= AwaitShown(open.window.dialog);
        showings = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int click = 0; click < kBurstClicks; ++click) {
            open.Prepare();
            open.Click();
        }
        burstMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        shown &= AwaitShown(open.window.dialog);
        ++bursts;
    }
    state.counters["showings_per_burst"] = showings;
    state.counters["burst_ms"] = burstMs / std::max(bursts, 1);
    if (!shown) state.SkipWithError("the window did not show the burst");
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
            benchmark::RegisterBenchmark((std::string("Paced/TCP/") + read.name).c_str(),
                                         TrafficWindowPaced, read)
                ->Iterations(Rounds().rounds)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("Burst/TCP/") + read.name).c_str(),
                                         TrafficWindowBurst, read)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("Memory/ResidentGrowth", TrafficWindowMemory)
            ->Iterations(Rounds().memoryClicks)
            ->Unit(benchmark::kMicrosecond);
    });
}
