/*
 * Makes one call at each timer message, from a request built out of the last call seen on the
 * path. Start and StartSweep both stop what is running, ask Refusal, and hand over to Begin, whose
 * first call goes out at once; OnTimer makes the others until End. The records of all these calls
 * come back through OnCallRecorded, where m_ownCall tells a repetition and a timeout set here from
 * a call made by anyone else. Watch has to come before Start, since without an observed call there
 * is nothing to repeat.
 */
#include "CallRepeater.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kMicrosecondsPerMs = 1000;
constexpr std::uint32_t kMsPerSecond = 1000;

// 1500 ms becomes 1 s and 500000 microseconds. The remainder is taken before the multiplication,
// so the product stays at or below 999000.
ResponseTimeout TimeoutOfMs(std::uint32_t ms) {
    return {ms / kMsPerSecond, ms % kMsPerSecond * kMicrosecondsPerMs};
}

// Values beyond the buffer's capacity are dropped. The span returned views the buffer, not the
// vector, so it outlives the record copied from.
template <typename Element, std::size_t Capacity>
std::span<Element> CopyInto(std::array<Element, Capacity>& buffer,
                            const std::vector<Element>& values) {
    const std::size_t taken = std::min(values.size(), Capacity);
    std::copy_n(values.begin(), taken, buffer.begin());
    return std::span(buffer).first(taken);
}

}  // namespace

CallRepeater::CallRepeater(CallPath& calls, RepeatableClicks& master, CWnd& timerWindow,
                           UINT_PTR timerId, RepeatHost& host)
    : m_calls(calls),
      m_master(master),
      m_timerWindow(timerWindow),
      m_timerId(timerId),
      m_host(host) {}

CallRepeater::~CallRepeater() {
    m_calls.RemoveObserver(*this);
}

void CallRepeater::Watch() {
    if (m_watching) return;
    m_calls.AddObserver(*this);
    m_watching = true;
}

void CallRepeater::Unwatch() {
    // Stop comes first, so the host's OnRepeatEnded still finds the last call known.
    Stop();
    m_calls.RemoveObserver(*this);
    m_watching = false;
    m_hasLastCall = false;
}

std::optional<LibraryFunction> CallRepeater::LastFunction() const {
    if (!m_hasLastCall) return std::nullopt;
    return m_lastCall.function;
}

RepeatRefusal CallRepeater::Refusal() const {
    if (m_calls.Context() == nullptr) return RepeatRefusal::NoContext;
    // m_lastCall holds a real function only once a call was recorded, so this test must precede
    // the next.
    if (!m_hasLastCall) return RepeatRefusal::NoLastCall;
    if (!IsRepeatable(m_lastCall.function)) return RepeatRefusal::NotRepeatable;
    return RepeatRefusal::None;
}

RepeatRefusal CallRepeater::Start(const RepeatPlan& plan) {
    // A refused start also ends the repeat that was under way.
    Stop();
    const RepeatRefusal refusal = Refusal();
    if (refusal != RepeatRefusal::None) return refusal;
    m_sweep.reset();
    m_count = plan.count;
    Begin(plan.intervalMs);
    return RepeatRefusal::None;
}

RepeatRefusal CallRepeater::StartSweep(const SweepPlan& plan) {
    Stop();
    const RepeatRefusal refusal = Refusal();
    if (refusal != RepeatRefusal::None) return refusal;
    m_sweep.emplace(plan);
    m_count.reset();
    // Kept so that End can tell whether the context is still the one whose timeout is read here.
    // Both must happen before Begin, which already sets the first step's timeout.
    m_sweepContext = m_calls.Context();
    modbus_get_response_timeout(m_sweepContext, &m_timeoutBefore.seconds,
                                &m_timeoutBefore.microseconds);
    Begin(plan.intervalMs);
    return RepeatRefusal::None;
}

void CallRepeater::TakeLastCall() {
    const CallShape shape = FunctionRow(m_lastCall.function).shape;
    // The request views the repeater's own buffers, so clicks recorded between two repetitions
    // replace m_lastCall without changing what is repeated.
    m_request = {.function = m_lastCall.function, .arguments = m_lastCall.arguments};
    if (shape == CallShape::Read) {
        m_request.bits = m_bits;
        m_request.registers = m_registers;
        // modbus_write_and_read_registers writes too: what it wrote before.
        m_request.writeRegisters = CopyInto(m_writeRegisters, m_lastCall.writtenRegisters);
    } else if (shape == CallShape::SingleWrite || shape == CallShape::MultipleWrite) {
        m_request.bits = CopyInto(m_bits, m_lastCall.writtenBits);
        m_request.registers = CopyInto(m_registers, m_lastCall.writtenRegisters);
    }
}

void CallRepeater::Begin(std::uint32_t intervalMs) {
    TakeLastCall();
    // A count of 0 in the repetition stands for a run without a set end, which includes each
    // sweep.
    m_request.repetition = {++m_series, intervalMs, m_count.value_or(0)};
    m_statistics.Clear();
    m_timeoutSetBack.reset();
    m_made = 0;
    // m_running must be set before OnTimer is called, which does nothing without it.
    m_running = m_timerWindow.SetTimer(m_timerId, intervalMs) != 0;
    OnTimer();
}

void CallRepeater::OnTimer() {
    if (!m_running) return;
    // Setting a timeout waits for nothing, so a step's first call goes with it.
    if (m_sweep && m_sweep->StepStarting()) {
        SetResponseTimeout(TimeoutOfMs(m_sweep->TimeoutMs()));
    }
    MakeRepetition();
    ++m_made;
    // End has then already run; going on could run it again and tell the host twice.
    if (!m_running) return;  // stopped by someone the call's record reached
    // With a count of 3, the call from Begin and two timer messages bring m_made to 3 and end the
    // run.
    if (m_sweep ? m_sweep->Done() : (m_count && m_made == *m_count)) End(true);
}

void CallRepeater::MakeRepetition() {
    m_ownCall = OwnCall::Repetition;
    if (!m_master.RepeatClick(m_request)) {
        m_calls.Make(m_request, {m_ret, m_errno, m_errText, m_status, m_converted});
    }
    m_ownCall = OwnCall::None;
}

void CallRepeater::SetResponseTimeout(ResponseTimeout timeout) {
    const CallRequest request{
        .function = LibraryFunction::SetResponseTimeout,
        .arguments = {.seconds = timeout.seconds, .microseconds = timeout.microseconds}};
    // Marked as its own kind, the set neither enters the statistics nor becomes the last call to
    // repeat.
    m_ownCall = OwnCall::TimeoutSet;
    m_calls.Make(request, {m_ret, m_errno, m_errText, m_status, m_converted});
    m_ownCall = OwnCall::None;
    m_host.OnTimeoutSet(m_status);
}

void CallRepeater::Stop() {
    if (m_running) End(false);
}

// A sweep leaves the context's timeout as it found it, unless the context is another by now.
void CallRepeater::End(bool completed) {
    m_timerWindow.KillTimer(m_timerId);
    // Cleared before the timeout is set back, so a Stop coming from that call's record or from the
    // host finds nothing left to end.
    m_running = false;
    if (m_sweep && m_calls.Context() == m_sweepContext) {
        SetResponseTimeout(m_timeoutBefore);
        m_timeoutSetBack = m_timeoutBefore;
    }
    m_host.OnRepeatEnded(completed);
}

void CallRepeater::OnCallStarting(LibraryFunction, modbus_t*) {
    if (m_ownCall == OwnCall::Repetition) m_callStart = std::chrono::steady_clock::now();
}

void CallRepeater::OnCallRecorded(const CallRecord& record) {
    switch (m_ownCall) {
        case OwnCall::Repetition:
            m_statistics.Add(record, m_callStart);
            if (m_sweep) m_sweep->Add(record, m_callStart);
            break;
        case OwnCall::TimeoutSet:
            break;
        case OwnCall::None:
            // Only calls made by others get here, so a repetition never replaces the call it
            // repeats.
            m_lastCall = record;
            m_hasLastCall = true;
            break;
    }
}
