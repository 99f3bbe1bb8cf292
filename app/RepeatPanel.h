#pragma once

// The traffic window's repeat of the last call and its timeout sweep: the interval and count,
// the sweep's range, step and calls at each, Start, Stop and Sweep, the repeat's own status
// line, and the statistics with the sweep's table, brought up to date whenever the window shows
// its calls. A text that is no value in its range fails with the library's "Invalid argument"
// and starts nothing.

#include <functional>

#include "CallRepeater.h"
#include "core/ModbusMasterDlg.h"
#include "core/RepeatWords.h"
#include "platform/ui/Dialog.h"

class RepeatPanel : private RepeatHost {
public:
    // window: the traffic window, whose timer timerId the panel's repeats run from; master: the
    // window whose call path calls is, which makes the repetitions of its clicks;
    // showTimeoutSet: shows a sweep's timeout set as a click on the window's setter would.
    RepeatPanel(CDialog& window, UINT_PTR timerId, CallPath& calls, RepeatableClicks& master,
                std::function<void(const WCHAR* status)> showTimeoutSet);

    // The window's data exchange and opening, for the panel's controls.
    void DoDataExchange(CDataExchange* pDX);
    void OnInitDialog();

    // While the window is open its calls are watched; closing it stops a repeat.
    void Watch() { m_repeater.Watch(); }
    void Unwatch() { m_repeater.Unwatch(); }

    void OnStart();
    void OnStop() { m_repeater.Stop(); }
    void OnSweep();
    void OnTimer() { m_repeater.OnTimer(); }
    bool Running() const { return m_repeater.Running(); }

    // The statistics and the sweep's table as they stand, when they changed since last shown.
    void Show();

private:
    void OnTimeoutSet(const WCHAR* status) override;
    void OnRepeatEnded(bool completed) override;

    // The field's whole text; a text that fills the field's capacity counts as none typed.
    const WCHAR* FieldText(const CWnd& field, WCHAR (&text)[kFieldTextCapacity]) const;
    void Started(RepeatRefusal refusal);
    void ShowStatus(const std::u16string& status);

    const RepeatWords m_words;
    CallRepeater m_repeater;
    std::function<void(const WCHAR*)> m_showTimeoutSet;
    std::uint64_t m_shownCalls = 0;
    bool m_unshown = false;

    CEdit m_editInterval;
    CEdit m_editCount;
    CEdit m_editSweepFrom;
    CEdit m_editSweepTo;
    CEdit m_editSweepStep;
    CEdit m_editSweepCalls;
    CEdit m_editStatus;
    CEdit m_editStatistics;
};
