#include "TrafficDlg.h"

#include "core/AsciiText.h"
#include "core/TrafficRow.h"
#include "core/WholeNumber.h"
#include "core/WireTrace.h"
#include "platform/ui/LiveRegion.h"
#include "res/resource.h"

namespace {

// The library takes its timeouts as unsigned 32-bit seconds and microseconds, fewer than a
// second of these.
constexpr std::uint32_t kHighestSeconds = 0xFFFFFFFF;
constexpr std::uint32_t kHighestMicroseconds = 999999;

// The table a read function reads.
ReadTable TableOf(LibraryFunction read) {
    switch (read) {
        case LibraryFunction::ReadBits:
            return ReadTable::Coils;
        case LibraryFunction::ReadInputBits:
            return ReadTable::DiscreteInputs;
        case LibraryFunction::ReadInputRegisters:
            return ReadTable::InputRegisters;
        default:
            return ReadTable::HoldingRegisters;
    }
}

}  // namespace

CTrafficDlg::CTrafficDlg(CWnd* owner, CallPath& calls)
    : CDialogEx(IDD_TRAFFIC_DIALOG, owner), m_calls(calls) {}

CTrafficDlg::~CTrafficDlg() {
    m_calls.RemoveObserver(*this);
}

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
    if (Handle() == nullptr && !Create()) return;
    const bool wasOpen = IsOpen();
    ShowWindow(SW_SHOW);
    if (wasOpen) return;
    m_calls.AddObserver(*this);
    ShowTimeouts();
}

void CTrafficDlg::Close() {
    ShowCalls();
    m_calls.RemoveObserver(*this);
    ShowWindow(SW_HIDE);
}

void CTrafficDlg::OnOK() {}

void CTrafficDlg::OnCancel() {
    Close();
}

// The trace goes on for the one call and into the capture.
void CTrafficDlg::OnCallStarting(LibraryFunction, modbus_t* context) {
    m_headerLength = 0;
    if (context != nullptr) {
        modbus_set_debug(context, TRUE);
        m_headerLength = modbus_get_header_length(context);
    }
    m_capture.Start();
}

void CTrafficDlg::OnCallRecorded(const CallRecord& record) {
    std::string trace = m_capture.Stop();
    // After a free the context is gone; a creation's new one traces nothing yet.
    if (record.context != nullptr) modbus_set_debug(record.context, FALSE);
    if (m_unshownCalls.size() == kKeptTrafficRows) m_unshownCalls.pop_front();
    m_unshownCalls.push_back({record, std::move(trace), m_headerLength});
    KeepReadValues(record);
    ShowCallsSoon();
    const LibraryFunction f = record.function;
    if (f == LibraryFunction::NewRtu || f == LibraryFunction::NewTcp ||
        f == LibraryFunction::NewTcpPi || f == LibraryFunction::Free) {
        ShowTimeouts();  // a new context, or none
    }
}

void CTrafficDlg::KeepReadValues(const CallRecord& record) {
    if (FunctionRow(record.function).shape != CallShape::Read || record.errorNumber != 0) return;
    ReadShown& read = m_unshownRead;
    read.table = TableOf(record.function);
    read.address = record.arguments.address;
    read.isBits = read.table == ReadTable::Coils || read.table == ReadTable::DiscreteInputs;
    read.bits.assign(record.readBits.begin(), record.readBits.end());
    read.registers.assign(record.readRegisters.begin(), record.readRegisters.end());
    m_readUnshown = true;
}

void CTrafficDlg::ShowTimeouts() {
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
    modbus_t* context = m_calls.Context();
    if (context != nullptr && get(context, &seconds, &microseconds) == 0) {
        secondsText = WidenAscii(std::to_string(seconds));
        microsecondsText = WidenAscii(std::to_string(microseconds));
    }
    secondsField.SetWindowTextW(secondsText.c_str());
    microsecondsField.SetWindowTextW(microsecondsText.c_str());
}

// A text that fills the field's whole capacity may have been cut, so it is no number read.
bool CTrafficDlg::WholeFieldValue(const CWnd& field, std::uint32_t highest, std::uint32_t* value) {
    const int length = field.GetWindowTextW(m_fieldText, kFieldTextCapacity);
    return length < kFieldTextCapacity - 1 && ReadWholeNumber(m_fieldText, highest, value);
}

// A field that holds no timeout the library takes would reach it as another (a negative value
// as some four billion seconds, a text as 0, which turns a byte timeout off): the set fails
// untried, as the library fails any other value it does not take. Whatever the outcome, the
// fields then show what the context holds.
void CTrafficDlg::SetTimeout(LibraryFunction setter, const CEdit& secondsField,
                             const CEdit& microsecondsField) {
    CallRequest request{.function = setter};
    const bool typed =
        WholeFieldValue(secondsField, kHighestSeconds, &request.arguments.seconds) &&
        WholeFieldValue(microsecondsField, kHighestMicroseconds, &request.arguments.microseconds);
    request.refusal = typed ? 0 : EINVAL;
    m_calls.Make(request, {m_ret, m_errno, m_errText, m_status, m_converted});
    m_editTimeoutReturn.SetWindowTextW(m_status);
    ShowTimeouts();
}

void CTrafficDlg::OnBnClickedBtnSetResponseTimeout() {
    SetTimeout(LibraryFunction::SetResponseTimeout, m_editResponseSec, m_editResponseUsec);
}

void CTrafficDlg::OnBnClickedBtnSetByteTimeout() {
    SetTimeout(LibraryFunction::SetByteTimeout, m_editByteSec, m_editByteUsec);
}

void CTrafficDlg::OnBnClickedBtnClearTraffic() {
    m_unshownCalls.clear();
    m_editTraffic.SetWindowTextW(u"");
}

void CTrafficDlg::ShowCallsSoon() {
    if (!m_showTimerSet) m_showTimerSet = SetTimer(kShowCallsTimer, kShowCallsAfterMs) != 0;
}

void CTrafficDlg::OnTimer(UINT_PTR idEvent) {
    if (idEvent == kShowCallsTimer) ShowCalls();
}

void CTrafficDlg::ShowCalls() {
    if (m_showTimerSet) KillTimer(kShowCallsTimer);
    m_showTimerSet = false;
    if (!m_unshownCalls.empty()) {
        std::u16string rows;
        for (const WatchedCall& call : m_unshownCalls) {
            if (!rows.empty()) rows += u"\r\n";
            rows += TrafficRow(call.record, ParseWireTrace(call.trace), call.headerLength, m_words);
        }
        m_unshownCalls.clear();
        m_editTraffic.AppendLines(rows.c_str(), kKeptTrafficRows);
    }
    if (m_readUnshown) {
        const ReadShown& read = m_unshownRead;
        const std::u16string values =
            read.isBits ? FormatBitValues(read.table, read.address, read.bits, m_words)
                        : FormatRegisterValues(read.table, read.address, read.registers, m_words);
        m_editValues.SetWindowTextW(values.c_str());
        m_readUnshown = false;
    }
}
