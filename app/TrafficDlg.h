#pragma once

// The traffic and values window beside a master window: a row for each click of the master
// window that calls the library, with the frames libmodbus's own debug trace shows; the values of
// the last read; and the current context's response and byte timeouts, each with its setter.
// While it is closed the master window's clicks run exactly as they would without it: the trace
// is on only while it is open.
//
// A click only takes its trace and values; the window shows what it has taken a moment later, all
// at once, so that a click costs the trace and little more, and a quick run of clicks lays the
// list and the values out once rather than once a click.

#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "TrafficWordsLoader.h"
#include "core/ModbusMasterDlg.h"
#include "core/ReadValues.h"
#include "platform/sys/LocalTime.h"
#include "platform/sys/OutputCapture.h"

inline constexpr int kKeptTrafficRows = 1000;
// How long the window waits after a click before it shows what it has taken: soon enough to
// follow a click, long enough to gather a quick run of them.
inline constexpr UINT kShowTakenAfterMs = 50;
inline constexpr UINT_PTR kShowTakenTimer = 1;  // the window's one timer, which brings that moment

class CTrafficDlg : public CDialogEx {
public:
    // context: the owner's current context, read whenever this window needs it.
    CTrafficDlg(CWnd* owner, modbus_t* const& context);

    // Opens the window, or brings it forward when it is open already.
    void Open();
    // Closes the window and turns the trace off.
    void Close();
    BOOL IsOpen() const { return IsWindowVisible(); }

    // Around one click of the owner that calls the library: the trace is taken from the call,
    // and the click becomes a row with the owner's status line.
    void BeginClick();
    void EndClick(const char* function, const WCHAR* status);

    // The values of the owner's last read.
    void TakeRegisters(ReadTable table, int address, std::span<const std::uint16_t> registers);
    void TakeBits(ReadTable table, int address, std::span<const std::uint8_t> bits);

    // Whether the window shows every click and read it has taken.
    bool ShowsAllTaken() const { return !m_showTimerSet; }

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
    void OnTimer(UINT_PTR idEvent);

    // The read's table and address, its values just taken.
    void TakeRead(ReadTable table, int address, bool isBits);
    // The rows and the values taken since the window last showed them, shown now, or a moment
    // from now.
    void ShowTaken();
    void ShowTakenSoon();

    // Turns the trace on for the owner's current context and shows its timeouts.
    void TakeContext();
    void ShowTimeout(int (*get)(modbus_t*, std::uint32_t*, std::uint32_t*), CEdit& secondsField,
                     CEdit& microsecondsField);
    void SetTimeout(int (*set)(modbus_t*, std::uint32_t, std::uint32_t), const CEdit& secondsField,
                    const CEdit& microsecondsField);
    int DecimalFieldValue(const CWnd& field);

    const TrafficWords m_words = LoadTrafficWords();  // the rows' and values' words
    modbus_t* const& m_ctx;
    modbus_t* m_tracedCtx = nullptr;  // the context whose trace this window turned on

    OutputCapture m_capture;
    LocalTime m_clickTime;
    std::chrono::steady_clock::time_point m_clickStart;
    int m_headerLength = 0;

    struct TakenClick {
        LocalTime started;
        const char* function;
        std::chrono::microseconds duration;
        std::u16string status;
        std::string trace;
        int headerLength;
    };
    struct TakenRead {
        ReadTable table{};
        int address = 0;
        bool isBits = false;
        // Reused from read to read, so that a read allocates nothing once they have grown.
        std::vector<std::uint16_t> registers;
        std::vector<std::uint8_t> bits;
    };
    std::deque<TakenClick> m_takenClicks;  // never more than the list keeps
    TakenRead m_takenRead;
    bool m_readTaken = false;
    bool m_showTimerSet = false;

    std::size_t m_converted{};
    WCHAR m_status[kStatusCapacity]{};
    WCHAR m_errText[kErrTextCapacity]{};
    WCHAR m_fieldText[kFieldTextCapacity]{};

    CEdit m_editResponseSec;
    CEdit m_editResponseUsec;
    CEdit m_editByteSec;
    CEdit m_editByteUsec;
    CEdit m_editTimeoutReturn;
    CEdit m_editTraffic;
    CEdit m_editValues;
};
