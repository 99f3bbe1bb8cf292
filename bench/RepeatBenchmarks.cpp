// What a repeat costs Nettap on loopback, its slave in a process of its own so that the slave's
// work is not counted.
//
// Cost/TCP/FC3x125: at interval 0, the processor time of the whole
// process per repeated call, against two others made in the same run, rounds alternating: the
// floor, the bare libmodbus call with its debug trace captured and the same status line and data
// text set into two plain line edits, one call per pass of the event loop as the repeat makes
// them; and mbpoll polling the same slave in its own loop at its smallest poll rate, its output
// to a file, per poll by the processor time it used beyond a single poll's run.
//
// Interval/TCP/100ms: a repeat every 100 ms for a minute (600 calls): the achieved interval's
// median and the process's processor time as a share of one core.
//
// Memory/RepeatGrowth: 100,000 repetitions at interval 0, after a thousand that fill the traffic
// list: what the process keeps growing by.
//
// Each with the traffic window open, and closed: the repeat's own part.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "BenchMain.h"
#include "ClickBenchmarks.h"
#include "ResidentMemory.h"
#include "TcpLink.h"
#include "core/StatusLine.h"
#include "nettap/NettapDlg.h"
#include "platform/sys/OutputCapture.h"
#include "support/MasterShellInspector.h"
#include "support/RepeatTestHost.h"

extern char** environ;

namespace {

const Workload& kRead = kWorkloads[1];  // FC3 x125
constexpr int kMbpollPollMs = 10;       // its smallest poll rate
constexpr int kIntervalMs = 100;
constexpr int kIntervalCalls = 600;  // a minute
constexpr int kMemoryRepetitions = 100000;
constexpr int kWarmUpRepetitions = 1000;

double ProcessMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

double WallMicroseconds() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RunUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Nettap's window on the slave process, one FC3 x125 clicked, the traffic window open or not,
// and a repeat beside it.
class RepeatingWindow {
public:
    RepeatingWindow(int port, bool trafficOpen) {
        dialog_.Create();
        ConnectWindow(driver_, port);
        SetWidgetText(*driver_.Control(kRead.addrField), "0");
        SetWidgetText(*driver_.Control(kRead.nbField), QString::number(kRead.count));
        if (trafficOpen) dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
        host_.Create();
        host_.repeater.Watch();
        driver_.Click(kRead.button);
    }
    ~RepeatingWindow() {
        host_.repeater.Unwatch();
        modbus_free(MasterDlgInspector::Context(dialog_));
    }

    // Repeats the read, and lets the traffic window show the last of them.
    bool Repeat(std::uint32_t intervalMs, std::optional<std::uint32_t> count) {
        if (host_.repeater.Start({intervalMs, count}) != RepeatRefusal::None) return false;
        RunUntil([&] { return !host_.repeater.Running(); });
        RunUntil([&] { return Traffic().ShowsEveryCall(); });
        return true;
    }

    CallRepeater& Repeater() { return host_.repeater; }
    CTrafficDlg& Traffic() { return MasterShellInspector::Traffic(dialog_); }

    // Why the repetitions so far make the benchmark fail; null when they do not.
    const char* Failure() const {
        const CallStatistics& statistics = host_.repeater.Statistics();
        if (statistics.Calls() == 0 || statistics.Successes() != statistics.Calls()) {
            return "a repetition failed";
        }
        if (driver_.Text(IDC_EDIT_RETURN) != QString("ret = %1 : No error\n").arg(kRead.count)) {
            return "the master window does not show the repetition";
        }
        return nullptr;
    }

private:
    CNettapDlg dialog_;
    DialogDriver driver_{dialog_};
    RepeatTestHost host_{dialog_, dialog_.Calls()};
};

// The floor: the bare call with its trace captured, and the status line and the values set into
// two plain line edits, one call each pass of the event loop.
class FloorWindow {
public:
    explicit FloorWindow(int port) : context_(ConnectBare(port)) {
        modbus_set_debug(context_, TRUE);
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(&status_);
        layout->addWidget(&data_);
        window_.show();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Call(); });
    }
    ~FloorWindow() {
        modbus_close(context_);
        modbus_free(context_);
    }

    void Repeat(int count) {
        left_ = count;
        timer_.start(0);
        RunUntil([&] { return left_ == 0; });
    }

    bool Failed() const { return failed_; }

private:
    void Call() {
        capture_.Start();
        const int ret = modbus_read_registers(context_, 0, kRead.count, registers_);
        capture_.Stop();
        failed_ |= ret != kRead.count;
        FormatReturnValueLine(statusText_, kStatusCapacity, ret, kSuccessText);
        FormatReadValues(dataText_, kDataTextCapacity, registers_, ret, kRegisterDigits);
        status_.setText(QString::fromUtf16(statusText_));
        data_.setText(QString::fromUtf16(dataText_));
        if (--left_ == 0) timer_.stop();
    }

    modbus_t* context_;
    OutputCapture capture_;
    QWidget window_;
    QLineEdit status_, data_;
    QTimer timer_;
    int left_ = 0;
    bool failed_ = false;
    std::uint16_t registers_[MODBUS_MAX_READ_REGISTERS]{};
    WCHAR statusText_[kStatusCapacity]{};
    WCHAR dataText_[kDataTextCapacity]{};
};

// mbpoll in its own process, polling the slave until stopped (or once), its output to a file.
struct MbpollRun {
    double cpuMicroseconds = 0;
    int polls = 0;
};

MbpollRun RunMbpoll(int port, const QString& output, std::optional<int> forMs) {
    const std::string portText = std::to_string(port);
    const std::string rate = std::to_string(kMbpollPollMs);
    const std::string count = std::to_string(kRead.count);
    std::vector<std::string> arguments{"mbpoll", "-m", "tcp", "-p",  portText, "-t", "4:hex",
                                       "-r",     "1",  "-c",  count, "-l",     rate};
    if (!forMs) arguments.push_back("-1");
    arguments.push_back("127.0.0.1");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.toLocal8Bit().constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    MbpollRun run;
    if (posix_spawnp(&pid, "mbpoll", &actions, nullptr, argv.data(), environ) != 0) return run;
    posix_spawn_file_actions_destroy(&actions);
    if (forMs) {
        QDeadlineTimer until(*forMs);
        while (!until.hasExpired()) QThread::msleep(static_cast<unsigned long>(kMbpollPollMs));
        kill(pid, SIGINT);  // it ends its loop and says goodbye
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.cpuMicroseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
                          usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::ifstream polled(output.toStdString());
    for (std::string line; std::getline(polled, line);) {
        if (line.find("Polling slave") != std::string::npos) ++run.polls;
    }
    return run;
}

void RepeatCost(benchmark::State& state, bool trafficOpen) {
    SlaveProcess slave;
    RepeatingWindow window(slave.Port(), trafficOpen);
    FloorWindow floor(slave.Port());
    QTemporaryDir folder;
    const QString output = folder.filePath("mbpoll.txt");
    const int calls = Rounds().clicksPerRound;
    std::vector<ClickSide> sides(3);
    sides[0].name = "repeat";
    sides[1].name = "floor";
    sides[2].name = "mbpoll";
    std::vector<SideTimes> times(sides.size());
    bool mbpollPolled = true;
    const std::function<void()> runs[] = {
        [&] { window.Repeat(0, calls); },
        [&] { floor.Repeat(calls); },
        [] {},
    };
    int round = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 3; ++turn) {
            const int side = (turn + round) % 3;
            if (side == 2) {
                // Its own processor time, less what starting it and one poll take.
                const MbpollRun once = RunMbpoll(slave.Port(), output, std::nullopt);
                const double wallStart = WallMicroseconds();
                const MbpollRun loop = RunMbpoll(slave.Port(), output, calls * kMbpollPollMs);
                const double wall = WallMicroseconds() - wallStart;
                const int polls = loop.polls - once.polls;
                mbpollPolled &= once.polls == 1 && polls > 0;
                times[2].cpu.push_back((loop.cpuMicroseconds - once.cpuMicroseconds) /
                                       std::max(polls, 1));
                times[2].wall.push_back(wall / std::max(loop.polls, 1));
                continue;
            }
            const double wallStart = WallMicroseconds();
            const double cpuStart = ProcessMicroseconds();
            runs[side]();
            times[side].cpu.push_back((ProcessMicroseconds() - cpuStart) / calls);
            times[side].wall.push_back((WallMicroseconds() - wallStart) / calls);
        }
        ++round;
    }
    ReportRounds(state, sides, times, {{"repeat_floor", 0, 1}, {"repeat_mbpoll", 0, 2}});
    // As fast as the calls go: from one call's start to the next.
    state.counters["repeat_interval_median_us"] =
        static_cast<double>(window.Repeater().Statistics().Intervals().Percentile(50).count());
    if (const char* failure = window.Failure()) {
        state.SkipWithError(failure);
    } else if (floor.Failed()) {
        state.SkipWithError("a floor call failed");
    } else if (!mbpollPolled) {
        state.SkipWithError("mbpoll did not poll");
    }
}

void RepeatInterval(benchmark::State& state, bool trafficOpen) {
    SlaveProcess slave;
    RepeatingWindow window(slave.Port(), trafficOpen);
    const int calls = kIntervalCalls * Rounds().clicksPerRound / ClickRounds{}.clicksPerRound;
    for (auto _ : state) {
        const double wallStart = WallMicroseconds();
        const double cpuStart = ProcessMicroseconds();
        window.Repeat(kIntervalMs, calls);
        const double cpu = ProcessMicroseconds() - cpuStart;
        const double wall = WallMicroseconds() - wallStart;
        state.counters["core_percent"] = 100 * cpu / wall;
    }
    const DurationHistogram& intervals = window.Repeater().Statistics().Intervals();
    state.counters["calls"] = static_cast<double>(window.Repeater().Statistics().Calls());
    state.counters["interval_median_ms"] =
        static_cast<double>(intervals.Percentile(50).count()) / 1000;
    state.counters["interval_max_ms"] = static_cast<double>(intervals.Maximum().count()) / 1000;
    if (const char* failure = window.Failure()) state.SkipWithError(failure);
}

void RepeatMemory(benchmark::State& state, bool trafficOpen) {
    SlaveProcess slave;
    RepeatingWindow window(slave.Port(), trafficOpen);
    const int repetitions = kMemoryRepetitions * Rounds().memoryClicks / ClickRounds{}.memoryClicks;
    window.Repeat(0, kWarmUpRepetitions);  // the list full: from here on each row drops one
    const long before = ResidentKiB();
    for (auto _ : state) window.Repeat(0, repetitions);
    state.counters["repetitions"] = static_cast<double>(window.Repeater().Statistics().Calls());
    state.counters["resident_growth_KiB"] = static_cast<double>(ResidentKiB() - before);
    if (const char* failure = window.Failure()) state.SkipWithError(failure);
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunBenchmarks(argc, argv, [] {
        // With the traffic window closed too: the repeat's own part.
        for (const auto& [name, open] : {std::pair("open", true), std::pair("closed", false)}) {
            benchmark::RegisterBenchmark((std::string("Cost/TCP/FC3x125/") + name).c_str(),
                                         RepeatCost, open)
                ->Iterations(Rounds().rounds)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("Interval/TCP/100ms/") + name).c_str(),
                                         RepeatInterval, open)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
            benchmark::RegisterBenchmark((std::string("Memory/RepeatGrowth/") + name).c_str(),
                                         RepeatMemory, open)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    });
}
