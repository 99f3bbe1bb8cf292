#pragma once

// The traffic and values window beside a master window: a row for each click of the master
// window that calls the library, with the frames libmodbus's own debug trace shows; the values of
// the last read; and the current context's response and byte timeouts, each with its setter.
// While it is closed the master window's clicks run exactly as they would without it: the trace
// is on only while it is open.

#include <chrono>
#include <cstdint>
#include <span>

#include "TrafficWordsLoader.h"
#include "core/ModbusMasterDlg.h"
#include "core/ReadValues.h"
#include "platform/sys/LocalTime.h"
#include "platform/sys/OutputCapture.h"

inline constexpr int kKeptTrafficRows = 1000;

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
    void ShowRegisters(ReadTable table, int address, std::span<const std::uint16_t> registers);
    void ShowBits(ReadTable table, int address, std::span<const std::uint8_t> bits);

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
