/*
 * Turns the typed fields into a repeat or sweep plan, hands it to the repeater, and shows the
 * outcome in the status field. The repeater calls back through RepeatHost when a sweep sets a
 * timeout or a repeat ends, and the end can come before its start call has returned. The
 * statistics field is rewritten only when the call count has changed or m_unshown is set.
 * DoDataExchange has to bind the controls before the other methods use them.
 */
#include "RepeatPanel.h"

#include <cerrno>

#include "RepeatWordsLoader.h"
#include "core/AsciiText.h"
#include "core/StatusLine.h"
#include "res/resource.h"

namespace {

// What the fields hold when the window opens: a read every 100 ms until stopped; a sweep from
// 100 ms to a second in steps of 100 ms, ten calls at each.
constexpr WCHAR kDefaultInterval[] = u"100";
constexpr WCHAR kDefaultSweepFrom[] = u"100";
constexpr WCHAR kDefaultSweepTo[] = u"1000";
constexpr WCHAR kDefaultSweepStep[] = u"100";
// With both ends counted, the defaults give (1000 - 100) / 100 + 1 = 10 timeouts, so 100 calls in
// all.
constexpr WCHAR kDefaultSweepCalls[] = u"10";

}  // namespace

// The repeater receives this panel as its host before m_showTimeoutSet and the edit controls are
// constructed, so it must not call back from its own constructor.
RepeatPanel::RepeatPanel(CDialog& window, UINT_PTR timerId, CallPath& calls,
                         RepeatableClicks& master,
                         std::function<void(const WCHAR* status)> showTimeoutSet)
    : m_words(LoadRepeatWords()),
      m_repeater(calls, master, window, timerId, *this),
      m_showTimeoutSet(std::move(showTimeoutSet)) {}

void RepeatPanel::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_EDIT_REPEAT_INTERVAL, m_editInterval);
    DDX_Control(pDX, IDC_EDIT_REPEAT_COUNT, m_editCount);
    DDX_Control(pDX, IDC_EDIT_SWEEP_FROM, m_editSweepFrom);
    DDX_Control(pDX, IDC_EDIT_SWEEP_TO, m_editSweepTo);
    DDX_Control(pDX, IDC_EDIT_SWEEP_STEP, m_editSweepStep);
    DDX_Control(pDX, IDC_EDIT_SWEEP_CALLS, m_editSweepCalls);
    DDX_Control(pDX, IDC_EDIT_REPEAT_STATUS, m_editStatus);
    DDX_Control(pDX, IDC_EDIT_REPEAT_STATISTICS, m_editStatistics);
}

// The count gets no default: left blank, it goes with a repeat that runs until stopped.
void RepeatPanel::OnInitDialog() {
    m_editInterval.SetWindowTextW(kDefaultInterval);
    m_editSweepFrom.SetWindowTextW(kDefaultSweepFrom);
    m_editSweepTo.SetWindowTextW(kDefaultSweepTo);
    m_editSweepStep.SetWindowTextW(kDefaultSweepStep);
    m_editSweepCalls.SetWindowTextW(kDefaultSweepCalls);
}

// The result points into the caller's buffer or at a literal, so the buffer must outlive its use.
const WCHAR* RepeatPanel::FieldText(const CWnd& field, WCHAR (&text)[kFieldTextCapacity]) const {
    const int length = field.GetWindowTextW(text, kFieldTextCapacity);
    return length < kFieldTextCapacity - 1 ? text : u"-";  // a cut text is none of the values
}

void RepeatPanel::OnStart() {
    WCHAR interval[kFieldTextCapacity];
    WCHAR count[kFieldTextCapacity];
    // Each field needs a buffer of its own, since both pointers are read together; a shared one
    // would show the same text twice.
    const std::optional<RepeatPlan> plan =
        ReadRepeatPlan(FieldText(m_editInterval, interval), FieldText(m_editCount, count));
    Started(plan ? m_repeater.Start(*plan) : RepeatRefusal::InvalidArgument);
}

void RepeatPanel::OnSweep() {
    WCHAR interval[kFieldTextCapacity];
    WCHAR from[kFieldTextCapacity];
    WCHAR to[kFieldTextCapacity];
    WCHAR step[kFieldTextCapacity];
    WCHAR calls[kFieldTextCapacity];
    const std::optional<SweepPlan> plan =
        ReadSweepPlan(FieldText(m_editInterval, interval), FieldText(m_editSweepFrom, from),
                      FieldText(m_editSweepTo, to), FieldText(m_editSweepStep, step),
                      FieldText(m_editSweepCalls, calls));
    Started(plan ? m_repeater.StartSweep(*plan) : RepeatRefusal::InvalidArgument);
}

void RepeatPanel::Started(RepeatRefusal refusal) {
    WCHAR invalid[kErrTextCapacity];
    std::size_t converted = 0;
    switch (refusal) {
        case RepeatRefusal::None:
            // The repeat's first call came with Start; its end may have come with it too.
            if (m_repeater.Running()) ShowStatus(m_words.running);
            break;
        case RepeatRefusal::InvalidArgument:
            // The converted length is required by the call but not needed here.
            FormatErrorText(invalid, kErrTextCapacity, &converted, EINVAL);
            ShowStatus(invalid);
            break;
        case RepeatRefusal::NoContext:
            ShowStatus(m_words.noContext);
            break;
        case RepeatRefusal::NoLastCall:
            ShowStatus(m_words.noLastCall);
            break;
        case RepeatRefusal::NotRepeatable:
            // LastFunction is dereferenced unchecked: this refusal relies on a last call being
            // known, its absence having a refusal of its own.
            ShowStatus(WidenAscii(FunctionName(*m_repeater.LastFunction())) + u" " +
                       m_words.notRepeatable);
            break;
    }
    // Show compares only call counts, so a new run standing at 1 call after a shown run of 1 would
    // otherwise keep the old text.
    m_unshown = true;
    Show();
}

void RepeatPanel::OnTimeoutSet(const WCHAR* status) {
    m_showTimeoutSet(status);
}

// A timeout set back to 0 s and 500000 µs adds ". ", the set-back words and "0 s 500000 µs" to the
// done or stopped word.
void RepeatPanel::OnRepeatEnded(bool completed) {
    std::u16string status = completed ? m_words.done : m_words.stopped;
    if (const std::optional<ResponseTimeout>& back = m_repeater.TimeoutSetBack()) {
        AppendParts(status, ". ", m_words.timeoutSetBack, " ", std::to_string(back->seconds), " s ",
                    std::to_string(back->microseconds), u" µs");
    }
    // The statistics as they end, before the status line says so.
    m_unshown = true;
    Show();
    ShowStatus(status);
}

void RepeatPanel::ShowStatus(const std::u16string& status) {
    m_editStatus.SetWindowTextW(status.c_str());
}

void RepeatPanel::Show() {
    const CallStatistics& statistics = m_repeater.Statistics();
    // Repeated showings with no new call stop here, before any text is built.
    if (!m_unshown && statistics.Calls() == m_shownCalls) return;
    std::u16string text = statistics.Text(m_words);
    if (const std::optional<TimeoutSweep>& sweep = m_repeater.Sweep()) {
        AppendParts(text, u"\r\n", sweep->Text(m_words));
    }
    m_editStatistics.SetWindowTextW(text.c_str());
    m_shownCalls = statistics.Calls();
    m_unshown = false;
}
