/*
 * Records the owner's clicks cheaply and displays them later in one batch. BeginClick starts
 * capturing output and EndClick queues the raw trace with its timing and status, while
 * TakeRegisters and TakeBits copy the last read. Each of these arms one timer, whose tick runs
 * ShowTaken to parse, format and display everything pending. The context is watched through a
 * reference to the owner's pointer, and m_tracedCtx remembers which one has its debug trace on.
 * BeginClick and EndClick must come in pairs.
 */
#include "TrafficDlg.h"

#include "core/AsciiText.h"
#include "core/ModbusReadErrno.h"
#include "core/StatusLine.h"
#include "core/TrafficRow.h"
#include "core/WireTrace.h"
#include "platform/crt/Conversion.h"
#include "platform/sys/CallError.h"
#include "platform/ui/LiveRegion.h"
#include "res/resource.h"

// The context is bound by reference, so the owner's pointer must outlive this window, and a later
// change to it is seen here without a call.
CTrafficDlg::CTrafficDlg(CWnd* owner, modbus_t* const& context)
    : CDialogEx(IDD_TRAFFIC_DIALOG, owner), m_ctx(context) {}

void CTrafficDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_RESPONSE_SEC, m_editResponseSec);
    DDX_Control(pDX, IDC_EDIT_RESPONSE_USEC, m_editResponseUsec);
    DDX_Control(pDX, IDC_EDIT_BYTE_SEC, m_editByteSec);
    DDX_Control(pDX, IDC_EDIT_BYTE_USEC, m_editByteUsec);
    DDX_Control(pDX, IDC_EDIT_TIMEOUT_RETURN, m_editTimeoutReturn);
    DDX_Control(pDX, IDC_EDIT_TRAFFIC, m_editTraffic);
    DDX_Control(pDX, IDC_EDIT_VALUES, m_editValues);
}

BOOL CTrafficDlg::OnInitDialog() {
    // The base call must come first: it runs the data exchange that attaches m_editTimeoutReturn
    // to its control.
    CDialogEx::OnInitDialog();
    // A setter's answer is spoken as the master window's are.
    MarkAsLiveRegion(m_editTimeoutReturn);
    return TRUE;
}

const MessageMap* CTrafficDlg::GetMessageMap() const {
    using T = CTrafficDlg;
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_BTN_SET_RESPONSE_TIMEOUT, &T::OnBnClickedBtnSetResponseTimeout),
        message_map::Clicked(IDC_BTN_SET_BYTE_TIMEOUT, &T::OnBnClickedBtnSetByteTimeout),
        message_map::Clicked(IDC_BTN_CLEAR_TRAFFIC, &T::OnBnClickedBtnClearTraffic),
        message_map::Timer(&T::OnTimer),
    };
    static const MessageMap map{CDialogEx::GetMessageMap(), entries};
    return &map;
}

void CTrafficDlg::Open() {
    // The window is created on the first opening; closing only hides it, so later openings reuse
    // it with its rows.
    if (Handle() == nullptr && !Create()) return;
    // Read before ShowWindow, after which the window would count as open. Opening it again while
    // visible thus leaves timeouts being typed untouched.
    const bool wasOpen = IsOpen();
    ShowWindow(SW_SHOW);
    if (!wasOpen) TakeContext();
}

void CTrafficDlg::Close() {
    // Pending rows and values are shown before hiding, which also stops the timer.
    ShowTaken();
    // The traced context may have been freed by the owner since, so it is used only if it is still
    // the current one.
    if (m_tracedCtx != nullptr && m_tracedCtx == m_ctx) modbus_set_debug(m_ctx, FALSE);
    m_tracedCtx = nullptr;
    ShowWindow(SW_HIDE);
}

void CTrafficDlg::OnOK() {}

void CTrafficDlg::OnCancel() {
    // The base handler is not called, since this window is hidden for reuse rather than ended as a
    // modal dialog.
    Close();
}

void CTrafficDlg::TakeContext() {
    // A null context is recorded too, so that EndClick sees no difference until the owner has a
    // new one.
    m_tracedCtx = m_ctx;
    if (m_ctx != nullptr) modbus_set_debug(m_ctx, TRUE);
    ShowTimeout(modbus_get_response_timeout, m_editResponseSec, m_editResponseUsec);
    ShowTimeout(modbus_get_byte_timeout, m_editByteSec, m_editByteUsec);
}

void CTrafficDlg::ShowTimeout(int (*get)(modbus_t*, std::uint32_t*, std::uint32_t*),
                              CEdit& secondsField, CEdit& microsecondsField) {
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
    std::u16string secondsText;
    std::u16string microsecondsText;
    // No context: the fields stay blank.
    if (m_ctx != nullptr && get(m_ctx, &seconds, &microseconds) == 0) {
        secondsText = WidenAscii(std::to_string(seconds));
        microsecondsText = WidenAscii(std::to_string(microseconds));
    }
    secondsField.SetWindowTextW(secondsText.c_str());
    microsecondsField.SetWindowTextW(microsecondsText.c_str());
}

int CTrafficDlg::DecimalFieldValue(const CWnd& field) {
    field.GetWindowTextW(m_fieldText, kFieldTextCapacity);
    // Parsing stops at the first character that is not a digit: "12ab" gives 12, and an empty
    // field gives 0. The buffer is shared, so each value is converted before the next field is
    // read.
    return wcstol(m_fieldText, nullptr, 10);
}

// The library takes its timeouts unsigned: a negative value would reach it as some four billion
// seconds, so it fails here as the library fails any other value it does not take.
void CTrafficDlg::SetTimeout(int (*set)(modbus_t*, std::uint32_t, std::uint32_t),
                             const CEdit& secondsField, const CEdit& microsecondsField) {
    const int seconds = DecimalFieldValue(secondsField);
    const int microseconds = DecimalFieldValue(microsecondsField);
    int ret = -1;
    BeginLibraryCall();
    if (seconds < 0 || microseconds < 0) {
        errno = EINVAL;
    } else {
        // With no context, libmodbus itself answers -1 and sets EINVAL, so no separate check is
        // needed.
        ret = set(m_ctx, static_cast<std::uint32_t>(seconds),
                  static_cast<std::uint32_t>(microseconds));
    }
    // The error text is rebuilt only on failure; on success the buffer may hold an older message,
    // which the next line does not use.
    if (ret == -1) FormatErrorText(m_errText, kErrTextCapacity, &m_converted, modbus_read_errno());
    FormatReturnValueLine(m_status, kStatusCapacity, ret, ret == -1 ? m_errText : kSuccessText);
    m_editTimeoutReturn.SetWindowTextW(m_status);
}

void CTrafficDlg::OnBnClickedBtnSetResponseTimeout() {
    SetTimeout(modbus_set_response_timeout, m_editResponseSec, m_editResponseUsec);
}

void CTrafficDlg::OnBnClickedBtnSetByteTimeout() {
    SetTimeout(modbus_set_byte_timeout, m_editByteSec, m_editByteUsec);
}

void CTrafficDlg::OnBnClickedBtnClearTraffic() {
    // Clicks still waiting for the timer are dropped too, or they would reappear in the list just
    // cleared. A waiting read is kept.
    m_takenClicks.clear();
    m_editTraffic.SetWindowTextW(u"");
}

void CTrafficDlg::BeginClick() {
    // Taken before the click because the click may free the context, after which it could not be
    // asked.
    m_headerLength = m_ctx != nullptr ? modbus_get_header_length(m_ctx) : 0;
    m_clickTime = LocalTimeNow();
    m_capture.Start();
    // The clock starts last, so that setting up the capture is not counted in the click's
    // duration.
    m_clickStart = std::chrono::steady_clock::now();
}

void CTrafficDlg::EndClick(const char* function, const WCHAR* status) {
    // Measured first, so that stopping the capture and storing the row are not counted.
    const auto duration = std::chrono::steady_clock::now() - m_clickStart;
    // At 1000 waiting clicks the oldest is dropped, so the 1001st pushes out the first.
    if (m_takenClicks.size() == kKeptTrafficRows) m_takenClicks.pop_front();
    // The status is copied because the owner reuses its buffer. The function name is kept as a
    // pointer and must stay valid until the row is shown.
    m_takenClicks.push_back({m_clickTime, function,
                             std::chrono::duration_cast<std::chrono::microseconds>(duration),
                             status, m_capture.Stop(), m_headerLength});
    ShowTakenSoon();
    if (m_ctx != m_tracedCtx) TakeContext();  // a new context, or none
}

void CTrafficDlg::TakeRegisters(ReadTable table, int address,
                                std::span<const std::uint16_t> registers) {
    // Copied because the span views the owner's buffer, which the next read overwrites.
    m_takenRead.registers.assign(registers.begin(), registers.end());
    TakeRead(table, address, false);
}

void CTrafficDlg::TakeBits(ReadTable table, int address, std::span<const std::uint8_t> bits) {
    m_takenRead.bits.assign(bits.begin(), bits.end());
    TakeRead(table, address, true);
}

void CTrafficDlg::TakeRead(ReadTable table, int address, bool isBits) {
    m_takenRead.table = table;
    m_takenRead.address = address;
    m_takenRead.isBits = isBits;
    // Only the latest read is kept: two reads before the timer fires give two rows but one set of
    // values.
    m_readTaken = true;
    ShowTakenSoon();
}

void CTrafficDlg::ShowTakenSoon() {
    // A running timer is not restarted, so steady clicking cannot keep postponing the display. If
    // SetTimer fails the flag stays false, and the next click tries again.
    if (!m_showTimerSet) m_showTimerSet = SetTimer(kShowTakenTimer, kShowTakenAfterMs) != 0;
}

void CTrafficDlg::OnTimer(UINT_PTR idEvent) {
    if (idEvent == kShowTakenTimer) ShowTaken();
}

void CTrafficDlg::ShowTaken() {
    // Windows timers repeat, so stopping it here makes each one fire once. Close also gets here
    // before the timer has fired.
    if (m_showTimerSet) KillTimer(kShowTakenTimer);
    m_showTimerSet = false;
    if (!m_takenClicks.empty()) {
        std::u16string rows;
        for (const TakenClick& click : m_takenClicks) {
            if (!rows.empty()) rows += u"\r\n";
            // The trace is parsed only now, which keeps that work out of the click itself.
            rows += TrafficRow({click.started, click.function, click.duration, click.status.c_str(),
                                ParseWireTrace(click.trace), click.headerLength},
                               m_words);
        }
        m_takenClicks.clear();
        m_editTraffic.AppendLines(rows.c_str(), kKeptTrafficRows);
    }
    if (m_readTaken) {
        const TakenRead& read = m_takenRead;
        const std::u16string values =
            read.isBits ? FormatBitValues(read.table, read.address, read.bits, m_words)
                        : FormatRegisterValues(read.table, read.address, read.registers, m_words);
        m_editValues.SetWindowTextW(values.c_str());
        m_readTaken = false;
    }
}
