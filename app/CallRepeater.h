#pragma once

// Repeats the last call made through a call path, or sweeps the response timeout over it, from
// a window's timer: one call each time the timer comes, so that every other click, menu and key
// is handled between two calls, and Stop takes effect before the next. Each repetition is the
// call as its record left it when Start came (the same function, arguments and values sent),
// made again through the same path with its guards and flush, so that it leaves a record of its
// own for everyone watching. The master window makes it as its click would, into its own state,
// and shows it; a call it has no button for goes the path alone. The master window's own clicks
// go on between the repetitions and are the last call for the next Start.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "core/CallPath.h"
#include "core/CallStatistics.h"
#include "core/RepeatPlan.h"
#include "core/RepeatableClicks.h"
#include "core/TimeoutSweep.h"
#include "platform/ui/Dialog.h"

// What the window that runs the repeat shows of it.
class RepeatHost {
public:
    // The sweep set the response timeout through the call path; status is the set's status line.
    virtual void OnTimeoutSet(const WCHAR* status) = 0;
    // The repeat or sweep ended: completed, or stopped.
    virtual void OnRepeatEnded(bool completed) = 0;

protected:
    ~RepeatHost() = default;
};

struct ResponseTimeout {
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
};

class CallRepeater : private CallObserver {
public:
    // master: the window whose call path calls is, which makes the repetitions of its clicks;
    // timerWindow: the window whose WM_TIMER with timerId is handed to OnTimer.
    CallRepeater(CallPath& calls, RepeatableClicks& master, CWnd& timerWindow, UINT_PTR timerId,
                 RepeatHost& host);
    ~CallRepeater();
    CallRepeater(const CallRepeater&) = delete;
    CallRepeater& operator=(const CallRepeater&) = delete;

    // From now on the path's calls are watched, the last of them to be repeated.
    void Watch();
    // Stops a repeat under way and watches no more; what was last called is forgotten.
    void Unwatch();

    // Starts repeating the last call, with its first repetition at once; the reason when it
    // cannot, and nothing starts.
    RepeatRefusal Start(const RepeatPlan& plan);
    RepeatRefusal StartSweep(const SweepPlan& plan);
    // Ends the repeat before its next call; a sweep sets the timeout back first.
    void Stop();
    void OnTimer();

    bool Running() const { return m_running; }
    // The last call watched, which Start would repeat; none before the first.
    std::optional<LibraryFunction> LastFunction() const;
    // Of the repeat or sweep last started.
    const CallStatistics& Statistics() const { return m_statistics; }
    const std::optional<TimeoutSweep>& Sweep() const { return m_sweep; }
    // The timeout a sweep's end set back; none while it runs, or when the context had changed.
    const std::optional<ResponseTimeout>& TimeoutSetBack() const { return m_timeoutSetBack; }

private:
    enum class OwnCall : std::uint8_t { None, Repetition, TimeoutSet };

    void OnCallStarting(LibraryFunction function, modbus_t* context) override;
    void OnCallRecorded(const CallRecord& record) override;

    RepeatRefusal Refusal() const;
    // The last call's request, from its record, on the repeater's own buffers.
    void TakeLastCall();
    void Begin(std::uint32_t intervalMs);
    void MakeRepetition();
    void SetResponseTimeout(ResponseTimeout timeout);
    void End(bool completed);

    CallPath& m_calls;
    RepeatableClicks& m_master;
    CWnd& m_timerWindow;
    const UINT_PTR m_timerId;
    RepeatHost& m_host;

    bool m_watching = false;
    bool m_hasLastCall = false;
    CallRecord m_lastCall;

    bool m_running = false;
    std::optional<std::uint32_t> m_count;  // none: until stopped
    std::uint32_t m_made = 0;
    std::uint32_t m_series = 0;  // of the repeat or sweep last started
    CallRequest m_request;
    std::array<std::uint8_t, MODBUS_MAX_READ_BITS> m_bits{};
    std::array<std::uint16_t, MODBUS_MAX_READ_REGISTERS> m_registers{};
    std::array<std::uint16_t, MODBUS_MAX_WR_WRITE_REGISTERS> m_writeRegisters{};
    OwnCall m_ownCall = OwnCall::None;
    std::chrono::steady_clock::time_point m_callStart{};
    CallStatistics m_statistics;

    std::optional<TimeoutSweep> m_sweep;
    modbus_t* m_sweepContext = nullptr;
    ResponseTimeout m_timeoutBefore;
    std::optional<ResponseTimeout> m_timeoutSetBack;

    // The outcome of the timeouts set and of the calls repeated without the master window, kept
    // as the master window keeps its own.
    std::size_t m_converted{};
    WCHAR m_status[kStatusCapacity]{};
    WCHAR m_errText[kErrTextCapacity]{};
    int m_errno{};
    int m_ret{};
};
