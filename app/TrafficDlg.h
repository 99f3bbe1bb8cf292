#pragma once

// The traffic and values window beside a master window: a row of a list for each library call
// made through the master window's call path, with the frames libmodbus's own debug trace shows;
// each row's diagnosis, and the last call's above all as a line a screen reader speaks; the
// values of the last read as a table, with the wider value of the user's choice; and the
// current context's response and byte timeouts, each with its setter, whose clicks are calls of
// the same path. It opens beside the master window. While it is closed it watches no call, and
// the master window's clicks run exactly as they would without it: the trace is on only for a
// call it watches.
//
// A call only leaves its record and trace here; the window shows them a moment later, all at
// once, so that a click costs the trace and little more, and a quick run of clicks lays the list
// and the values out once rather than once a click. After a call timed out, the window looks
// for its late reply from a timer of its own for a few seconds.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "DiagnosisSentencesLoader.h"
#include "RepeatPanel.h"
#include "SessionCopier.h"
#include "TrafficWordsLoader.h"
#include "core/CallPath.h"
#include "core/CallWitness.h"
#include "core/DiagnosisColumn.h"
#include "core/ModbusMasterDlg.h"
#include "core/ReadValues.h"
#include "core/ValuesTable.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

inline constexpr int kKeptTrafficRows = 1000;
// How long the window waits after a call before it shows it: soon enough to follow a click,
// long enough to gather a quick run of them.
inline constexpr UINT kShowCallsAfterMs = 50;
inline constexpr UINT_PTR kShowCallsTimer = 1;  // the timer that brings that moment
// How often the window looks for a timed-out call's late reply while it watches for one.
inline constexpr UINT kLookForLateReplyEveryMs = 20;
inline constexpr UINT_PTR kLateReplyTimer = 2;
inline constexpr UINT_PTR kRepeatTimer = 3;  // the one a repeat's calls run from

class CTrafficDlg : public CDialogEx, private CallObserver {
public:
    // calls: the owner's call path, on whose current context this window works.
    CTrafficDlg(CModbusMasterDlg* owner, CallPath& calls);
    ~CTrafficDlg() override;

    // Opens the window, or brings it forward when it is open already.
    void Open();
    // Closes the window; it watches no more calls.
    void Close();
    BOOL IsOpen() const { return IsWindowVisible(); }

    // Whether the window shows every call and read it has watched.
    bool ShowsEveryCall() const { return !m_showTimerSet; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;  // the window has no OK: Enter does nothing here
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedBtnSetResponseTimeout();
    void OnBnClickedBtnSetByteTimeout();
    void OnBnClickedBtnClearTraffic();
    // The rows selected, or every row, copied out as a C program, as mbpoll commands, or saved.
    void OnBnClickedBtnCopyProgram();
    void OnBnClickedBtnCopyMbpoll();
    void OnBnClickedBtnSaveTraffic();
    void OnCbnSelchangeValueChoice();
    void OnTimer(UINT_PTR idEvent);
    void OnBnClickedBtnRepeatStart() { m_repeat.OnStart(); }
    void OnBnClickedBtnRepeatStop() { m_repeat.OnStop(); }
    void OnBnClickedBtnSweepStart() { m_repeat.OnSweep(); }

    void OnCallStarting(LibraryFunction function, modbus_t* context) override;
    void OnCallRecorded(const CallRecord& record) override;

    // The values of a read, or its failure, kept for showing.
    void KeepReadValues(const CallRecord& record);
    // The read kept as the values table, under its heading.
    void ShowValues();
    // The wider value the user chose.
    WideChoice Choice() const;
    // The columns of a register or a bit table: changed only where they differ.
    void ShowValueColumns(const std::vector<std::u16string>& headers, bool bits);
    // The copy's first line: the program, its version, libmodbus's and today's date.
    std::u16string CopyPreamble() const;
    void SetCopyPreamble();
    // What a copied program's opening comment says of the session.
    SessionFacts Facts() const;
    // The calls and the values kept since the window last showed them, shown now, or a moment
    // from now.
    void ShowCalls();
    void ShowCallsSoon();
    // An earlier row's diagnosis again, now that its late reply showed; rows: the ones about to
    // be added (the last of them the call whose flush counted the reply), which it may be among.
    void ShowLateCell(const DiagnosisColumn::LateCell& cell, std::vector<ListRow>& rows);
    // From the late-reply timer while a timed-out call waits for its reply.
    void WatchForLateReply();
    void LookForLateReply();
    void StopWatchingForLateReply();

    // The current context's timeouts as the library holds them; blank without a context.
    void ShowTimeouts();
    void ShowTimeout(int (*get)(modbus_t*, std::uint32_t*, std::uint32_t*), CEdit& secondsField,
                     CEdit& microsecondsField);
    void SetTimeout(LibraryFunction setter, const CEdit& secondsField,
                    const CEdit& microsecondsField);
    // A field's text as a whole number up to highest; false for any other text.
    bool WholeFieldValue(const CWnd& field, std::uint32_t highest, std::uint32_t* value);

    const TrafficWords m_words = LoadTrafficWords();  // the rows' words
    const ValuesWords m_valuesWords = LoadValuesWords();
    CallPath& m_calls;

    CallWitness m_witness;
    const DiagnosisSentences m_sentences = LoadDiagnosisSentences();
    DiagnosisColumn m_diagnoses{m_sentences};
    bool m_lateTimerSet = false;

    struct WatchedCall {
        CallRecord record;
        // The frames of the library's trace of the call alone, taken from it at once: a repeat
        // keeps hundreds of calls between two showings, and the trace is some four times their
        // size.
        WireFrames frames;
        WitnessedCall witnessed;  // its link and timeouts, the trace let go
    };
    struct ReadShown {
        ReadTable table{};
        int address = 0;
        int count = 0;
        bool isBits = false;
        std::u16string time;
        std::u16string failure;  // the status line of a read that failed; empty for one that read
        // Reused from read to read, so that a read allocates nothing once they have grown.
        std::vector<std::uint16_t> registers;
        std::vector<std::uint8_t> bits;
    };
    std::deque<WatchedCall> m_unshownCalls;  // never more than the list keeps
    ReadShown m_read;                        // the last read, shown or not
    ValuesTableMaker m_values;               // the values table of the last read shown
    bool m_readUnshown = false;
    bool m_readKept = false;
    bool m_showTimerSet = false;

    // The setters' outcome, kept as the master window keeps its calls'.
    std::size_t m_converted{};
    WCHAR m_status[kStatusCapacity]{};
    WCHAR m_errText[kErrTextCapacity]{};
    WCHAR m_fieldText[kFieldTextCapacity]{};
    int m_errno{};
    int m_ret{};

    CEdit m_editDiagnosis;
    CEdit m_editResponseSec;
    CEdit m_editResponseUsec;
    CEdit m_editByteSec;
    CEdit m_editByteUsec;
    CEdit m_editTimeoutReturn;
    CListCtrl m_listTraffic;
    SessionCopier m_copier{kKeptTrafficRows};  // the calls of its rows
    CWnd m_staticValuesHeading;
    CComboBox m_comboValueType;
    CComboBox m_comboWordOrder;
    CListCtrl m_listValues;
    // The repeat of the last call, which goes on only while the window is open.
    RepeatPanel m_repeat;
};
