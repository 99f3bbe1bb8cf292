// Starts a program on the X server of $DISPLAY and times it from exec to its first painted frame:
// the first damage the server records on a window the program created, by the wall clock and by
// the processor time of all the process's threads so far (which other programs on a loaded
// machine lengthen less than the wall clock, not by nothing). Then, once the process has settled,
// reads its peak resident memory and, if asked, its processor time over an idle spell, and ends
// it.
//
// Usage: first_frame [--idle SECONDS] PROGRAM [ARGUMENTS...]
// Prints: milliseconds-to-first-frame processor-milliseconds peak-RSS-KiB [idle-CPU-milliseconds]

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long ProcessTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    long user = 0, system = 0;
    // After the name in parentheses: state is field 3; utime and stime are fields 14 and 15.
    std::getline(stat, field, ')');
    for (int i = 3; i <= 13; ++i) stat >> field;
    stat >> user >> system;
    return user + system;
}

// The processor time of every thread of the process, in nanoseconds as the scheduler counts it
// (the process's tick counts are too coarse for a start-up).
double ProcessorMilliseconds(pid_t pid) {
    std::error_code gone;
    long long nanoseconds = 0;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", gone)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onProcessor = 0;
        if (schedstat >> onProcessor) nanoseconds += onProcessor;
    }
    return nanoseconds / 1e6;
}

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Waits, up to a bound, until the process has used no processor time for a while.
void WaitSettled(pid_t pid) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    long ticks = ProcessTicks(pid);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const long now = ProcessTicks(pid);
        if (now == ticks) return;
        ticks = now;
    }
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "first_frame: %s\n", what);
    std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1, idleSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleSeconds = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) Fail("no program given");
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) Fail("no X server");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) Fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    if (xcb_request_check(connection, xcb_change_window_attributes_checked(
                                          connection, root, XCB_CW_EVENT_MASK, &mask))) {
        Fail("cannot watch the root window");
    }

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    // Bounded for a loaded machine; a program that never paints is ended, not left behind.
    const auto deadline = start + std::chrono::seconds(60);
    double milliseconds = -1, processorMilliseconds = -1;
    while (milliseconds < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(connection), &std::free);
        if (!event) {
            if (xcb_connection_has_error(connection) || Clock::now() > deadline) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
                Fail("no frame painted");
            }
            pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&readable, 1, 100);
            continue;
        }
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from creation, so no paint can come before the watch.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            processorMilliseconds = ProcessorMilliseconds(pid);
        }
    }
    WaitSettled(pid);
    const long peak = PeakResidentKiB(pid);
    std::printf("%.2f %.2f %ld", milliseconds, processorMilliseconds, peak);
    if (idleSeconds > 0) {
        const long before = ProcessTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        std::printf(" %ld", (ProcessTicks(pid) - before) * 1000 / sysconf(_SC_CLK_TCK));
    }
    std::printf("\n");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return 0;
}
