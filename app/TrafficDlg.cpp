#include "TrafficDlg.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

#include "core/AsciiText.h"
#include "core/TrafficRow.h"
#include "core/WholeNumber.h"
#include "core/WireTrace.h"
#include "platform/crt/Utf8.h"
#include "platform/serial/SerialLine.h"
#include "platform/sys/UnreadSocketBytes.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/KeyClick.h"
#include "platform/ui/ListCopyText.h"
#include "platform/ui/LiveRegion.h"
#include "res/VersionRecord.h"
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

// The traffic list's columns, in TrafficCells' order.
constexpr UINT kTrafficHeadings[kTrafficColumns] = {
    IDS_WORD_TIME_HEADER,     IDS_WORD_FUNCTION_HEADER, IDS_WORD_ARGUMENTS_HEADER,
    IDS_WORD_DURATION_HEADER, IDS_WORD_STATUS_HEADER,   IDS_WORD_DECODED_HEADER,
    IDS_WORD_REQUEST_HEADER,  IDS_WORD_RESPONSE_HEADER};

// The widest cell a column is likely to hold, in the traffic list's column order; the diagnosis
// after them takes the rest of the list's width. A wider cell is cut in view and whole to a
// screen reader.
constexpr const char* kTrafficSamples[kTrafficColumns] = {
    "00:00:00.000",
    "modbus_set_response_timeout",
    "/dev/ttyUSB0 19200 N 8 1",
    "1000.000 ms",
    "errno = 110 : Connection timed out",
    "unit 255 FC16 address 65535 quantity 123",
    "00 01 00 00 00 06 FF 03 00 00 00 7D",
    "00 01 00 00 00 07 FF 03 04 00 00 00 00"};
// And in a register table's and a bit table's, whose bits are one digit each.
constexpr const char* kRegisterSamples[] = {
    "465536 + 3", "65535 + 3",           "0xFFFF", "65535",
    "-32768",     "0000 0000 0000 0000", "MM",     "-1.7976931348623157e+308"};
constexpr const char* kBitSamples[] = {"065536 + 15", "65535 + 15"};
// Beside the text, room for a cell's margins.
constexpr int kCellMargins = 16;

// How many rows a showing hands the list at once: more than a quick run of clicks makes, far
// fewer than the calls a repeat at interval 0 leaves between two showings.
constexpr std::size_t kRowsShownTogether = 128;

// The wider value a read's table shows until the user chooses another.
constexpr WideChoice kFirstChoice{WideType::Float32, WordOrder::ABCD};

// "Nettap 1.0.0.1, libmodbus 3.1.6, 2027-01-03" and its line end; the library's version is the
// one running, which a Windows user may have replaced.
constexpr std::size_t kPreambleCapacity = 96;

// As wide as the column's heading or its sample, whichever is wider; without a sample, the rest of
// the list's width.
int ColumnWidth(const CListCtrl& list, const std::u16string& heading, const char* sample) {
    if (sample == nullptr) return LVSCW_AUTOSIZE_USEHEADER;
    return std::max(list.GetStringWidth(heading.c_str()),
                    list.GetStringWidth(WidenAscii(sample).c_str())) +
           kCellMargins;
}

}  // namespace

CTrafficDlg::CTrafficDlg(CModbusMasterDlg* owner, CallPath& calls)
    : CDialogEx(IDD_TRAFFIC_DIALOG, owner),
      m_calls(calls),
      m_repeat(*this, kRepeatTimer, calls, *owner, [this](const WCHAR* status) {
          // A sweep's timeout set shows as a click on the setter would.
          m_editTimeoutReturn.SetWindowTextW(status);
          ShowTimeouts();
      }) {}

CTrafficDlg::~CTrafficDlg() {
    m_calls.RemoveObserver(*this);
}

void CTrafficDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_DIAGNOSIS, m_editDiagnosis);
    DDX_Control(pDX, IDC_EDIT_RESPONSE_SEC, m_editResponseSec);
    DDX_Control(pDX, IDC_EDIT_RESPONSE_USEC, m_editResponseUsec);
    DDX_Control(pDX, IDC_EDIT_BYTE_SEC, m_editByteSec);
    DDX_Control(pDX, IDC_EDIT_BYTE_USEC, m_editByteUsec);
    DDX_Control(pDX, IDC_EDIT_TIMEOUT_RETURN, m_editTimeoutReturn);
    DDX_Control(pDX, IDC_LIST_TRAFFIC, m_listTraffic);
    DDX_Control(pDX, IDC_STATIC_VALUES_HEADING, m_staticValuesHeading);
    DDX_Control(pDX, IDC_COMBO_VALUES_TYPE, m_comboValueType);
    DDX_Control(pDX, IDC_COMBO_VALUES_ORDER, m_comboWordOrder);
    DDX_Control(pDX, IDC_LIST_VALUES, m_listValues);
    m_repeat.DoDataExchange(pDX);
}

BOOL CTrafficDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // A setter's answer and the last call's diagnosis are spoken as the master window's are.
    MarkAsLiveRegion(m_editTimeoutReturn);
    MarkAsLiveRegion(m_editDiagnosis);
    m_repeat.OnInitDialog();
    for (std::size_t column = 0; column < kTrafficColumns; ++column) {
        const std::u16string heading = LoadWord(kTrafficHeadings[column]);
        m_listTraffic.InsertColumn(static_cast<int>(column), heading.c_str(), LVCFMT_LEFT,
                                   ColumnWidth(m_listTraffic, heading, kTrafficSamples[column]));
    }
    m_listTraffic.InsertColumn(static_cast<int>(kTrafficColumns), LoadDiagnosisHeading().c_str(),
                               LVCFMT_LEFT, LVSCW_AUTOSIZE_USEHEADER);
    m_listTraffic.SetRowLimit(kKeptTrafficRows);
    // Ctrl+Shift+C in the list copies its rows as a program, as Ctrl+C copies them as text.
    SetKeyClick(*this, IDC_LIST_TRAFFIC, u'C', TRUE, IDC_BTN_COPY_PROGRAM);
    for (const WideType type : kWideTypes) {
        m_comboValueType.AddString(WidenAscii(WideTypeName(type)).c_str());
    }
    for (const WordOrder order : kWordOrders) {
        m_comboWordOrder.AddString(WidenAscii(WordOrderName(order)).c_str());
    }
    m_comboValueType.SetCurSel(static_cast<int>(kFirstChoice.type));
    m_comboWordOrder.SetCurSel(static_cast<int>(kFirstChoice.order));
    // Before the first read, the columns a register table has.
    ShowValueColumns(RegisterValuesTable({}, {}, kFirstChoice, m_valuesWords).headers, false);
    return TRUE;
}

const MessageMap* CTrafficDlg::GetMessageMap() const {
    using T = CTrafficDlg;
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_BTN_SET_RESPONSE_TIMEOUT, &T::OnBnClickedBtnSetResponseTimeout),
        message_map::Clicked(IDC_BTN_SET_BYTE_TIMEOUT, &T::OnBnClickedBtnSetByteTimeout),
        message_map::Clicked(IDC_BTN_CLEAR_TRAFFIC, &T::OnBnClickedBtnClearTraffic),
        message_map::Clicked(IDC_BTN_REPEAT_START, &T::OnBnClickedBtnRepeatStart),
        message_map::Clicked(IDC_BTN_REPEAT_STOP, &T::OnBnClickedBtnRepeatStop),
        message_map::Clicked(IDC_BTN_SWEEP_START, &T::OnBnClickedBtnSweepStart),
        message_map::Clicked(IDC_BTN_COPY_PROGRAM, &T::OnBnClickedBtnCopyProgram),
        message_map::Clicked(IDC_BTN_COPY_MBPOLL, &T::OnBnClickedBtnCopyMbpoll),
        message_map::Clicked(IDC_BTN_SAVE_TRAFFIC, &T::OnBnClickedBtnSaveTraffic),
        message_map::SelChange(IDC_COMBO_VALUES_TYPE, &T::OnCbnSelchangeValueChoice),
        message_map::SelChange(IDC_COMBO_VALUES_ORDER, &T::OnCbnSelchangeValueChoice),
        message_map::Timer(&T::OnTimer),
    };
    static const MessageMap map{CDialogEx::GetMessageMap(), entries};
    return &map;
}

void CTrafficDlg::Open() {
    if (Handle() == nullptr && !Create()) return;
    const bool wasOpen = IsOpen();
    ShowBesideOwner();
    if (wasOpen) return;
    m_calls.AddObserver(*this);
    m_repeat.Watch();
    ShowTimeouts();
}

void CTrafficDlg::Close() {
    m_repeat.Unwatch();
    ShowCalls();
    StopWatchingForLateReply();
    m_calls.RemoveObserver(*this);
    ShowWindow(SW_HIDE);
}

void CTrafficDlg::OnOK() {}

// Escape stops a repeat under way, and else closes the window.
void CTrafficDlg::OnCancel() {
    if (m_repeat.Running()) {
        m_repeat.OnStop();
    } else {
        Close();
    }
}

// The trace goes on for the one call and into the capture.
void CTrafficDlg::OnCallStarting(LibraryFunction, modbus_t* context) {
    m_witness.Begin(context);
}

void CTrafficDlg::OnCallRecorded(const CallRecord& record) {
    WitnessedCall witnessed = m_witness.End(record);
    WireFrames frames = ParseWireTrace(std::exchange(witnessed.trace, std::string()));
    if (m_unshownCalls.size() == kKeptTrafficRows) m_unshownCalls.pop_front();
    m_unshownCalls.push_back({record, std::move(frames), std::move(witnessed)});
    KeepReadValues(record);
    ShowCallsSoon();
    const LibraryFunction f = record.function;
    if (f == LibraryFunction::NewRtu || f == LibraryFunction::NewTcp ||
        f == LibraryFunction::NewTcpPi || f == LibraryFunction::Free) {
        ShowTimeouts();  // a new context, or none
    }
}

void CTrafficDlg::KeepReadValues(const CallRecord& record) {
    if (FunctionRow(record.function).shape != CallShape::Read) return;
    ReadShown& read = m_read;
    read.table = TableOf(record.function);
    read.address = record.arguments.address;
    read.count = record.arguments.count;
    read.isBits = read.table == ReadTable::Coils || read.table == ReadTable::DiscreteInputs;
    read.time = TimeText(record.started);
    // A failed read shows none of an earlier one's values.
    read.failure = record.errorNumber != 0 ? record.status.substr(0, record.status.find(u'\n'))
                                           : std::u16string();
    read.bits.assign(record.readBits.begin(), record.readBits.end());
    read.registers.assign(record.readRegisters.begin(), record.readRegisters.end());
    m_readUnshown = true;
    m_readKept = true;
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
    m_listTraffic.DeleteAllItems();
    m_editDiagnosis.SetWindowTextW(u"");
    m_copier.Clear();
}

void CTrafficDlg::OnBnClickedBtnCopyProgram() {
    ShowCalls();
    CopyTextToClipboard(*this, m_copier.Program(m_listTraffic.GetSelectedRows(), Facts()).c_str());
}

void CTrafficDlg::OnBnClickedBtnCopyMbpoll() {
    ShowCalls();
    CopyTextToClipboard(*this, m_copier.MbpollCommands(m_listTraffic.GetSelectedRows()).c_str());
}

void CTrafficDlg::OnBnClickedBtnSaveTraffic() {
    ShowCalls();
    const std::vector<int> selected = m_listTraffic.GetSelectedRows();
    std::vector<int> rows = selected;
    if (rows.empty()) {
        for (int row = 0; row < m_listTraffic.GetItemCount(); ++row) rows.push_back(row);
    }
    m_copier.Save(*this, selected, Facts(),
                  ListCopyText(m_listTraffic.Handle(), CopyPreamble(), rows));
}

void CTrafficDlg::OnCbnSelchangeValueChoice() {
    if (m_readKept && !m_readUnshown) ShowValues();
}

WideChoice CTrafficDlg::Choice() const {
    const int type = m_comboValueType.GetCurSel();
    const int order = m_comboWordOrder.GetCurSel();
    return {type >= 0 ? kWideTypes[type] : kFirstChoice.type,
            order >= 0 ? kWordOrders[order] : kFirstChoice.order};
}

void CTrafficDlg::ShowValues() {
    const ReadShown& read = m_read;
    const ValuesRead asked{read.table, read.address, read.count, read.time};
    std::optional<ValuesTable> failed;
    if (!read.failure.empty()) {
        failed = FailedReadTable(asked, read.failure, Choice(), m_valuesWords);
    }
    const ValuesTable& table =
        failed        ? *failed
        : read.isBits ? m_values.Bits(asked, read.bits, m_valuesWords)
                      : m_values.Registers(asked, read.registers, Choice(), m_valuesWords);
    m_staticValuesHeading.SetWindowTextW(table.heading.c_str());
    ShowValueColumns(table.headers, read.isBits);
    m_listValues.SetRows(table.rows);
}

void CTrafficDlg::ShowValueColumns(const std::vector<std::u16string>& headers, bool bits) {
    const int columns = static_cast<int>(headers.size());
    while (m_listValues.GetColumnCount() > columns) {
        m_listValues.DeleteColumn(m_listValues.GetColumnCount() - 1);
    }
    const std::span<const char* const> samples(
        bits ? std::span<const char* const>(kBitSamples)
             : std::span<const char* const>(kRegisterSamples));
    for (int column = 0; column < columns; ++column) {
        const std::u16string& heading = headers[column];
        const bool inserted = column >= m_listValues.GetColumnCount();
        if (!inserted && m_listValues.GetColumnHeading(column) == heading) continue;
        const int width = ColumnWidth(m_listValues, heading,
                                      column < std::ssize(samples) ? samples[column] : "0");
        if (inserted) {
            m_listValues.InsertColumn(column, heading.c_str(), LVCFMT_LEFT, width);
        } else {
            m_listValues.SetColumnHeading(column, heading.c_str());
            m_listValues.SetColumnWidth(column, width);
        }
    }
}

std::u16string CTrafficDlg::CopyPreamble() const {
    const LocalDate today = LocalDateNow();
    const VersionNumber& v = kProgramVersion;
    char line[kPreambleCapacity];
    std::snprintf(line, sizeof line, " %u.%u.%u.%u, libmodbus %u.%u.%u, %04d-%02d-%02d\r\n",
                  v.major, v.minor, v.patch, v.build, libmodbus_version_major,
                  libmodbus_version_minor, libmodbus_version_micro, today.year, today.month,
                  today.day);
    std::u16string preamble = LoadWord(IDS_PROGRAM_NAME);
    AppendAscii(preamble, line);
    return preamble;
}

void CTrafficDlg::SetCopyPreamble() {
    m_listTraffic.SetCopyPreamble(CopyPreamble().c_str());
}

SessionFacts CTrafficDlg::Facts() const {
    const LocalDate today = LocalDateNow();
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.year, today.month, today.day);
    char version[32];
    std::snprintf(version, sizeof version, "%u.%u.%u", libmodbus_version_major,
                  libmodbus_version_minor, libmodbus_version_micro);
    return {Utf8FromUtf16(LoadWord(IDS_PROGRAM_NAME)), date, version};
}
void CTrafficDlg::ShowCallsSoon() {
    if (!m_showTimerSet) m_showTimerSet = SetTimer(kShowCallsTimer, kShowCallsAfterMs) != 0;
}

void CTrafficDlg::OnTimer(UINT_PTR idEvent) {
    if (idEvent == kShowCallsTimer) ShowCalls();
    if (idEvent == kLateReplyTimer) LookForLateReply();
    if (idEvent == kRepeatTimer) m_repeat.OnTimer();
}

void CTrafficDlg::ShowCalls() {
    if (m_showTimerSet) KillTimer(kShowCallsTimer);
    m_showTimerSet = false;
    if (!m_unshownCalls.empty()) {
        SetCopyPreamble();
        // kRowsShownTogether rows at a time, each call let go once its row is made and the rows
        // once in the list: what a showing makes then takes the place of what it lets go, where
        // the hundreds of calls a repeat leaves a showing would spread the list over ever more
        // memory.
        std::vector<ListRow> rows;
        while (!m_unshownCalls.empty()) {
            rows.clear();
            while (!m_unshownCalls.empty() && rows.size() < kRowsShownTogether) {
                const WatchedCall& call = m_unshownCalls.front();
                const WitnessedCall& witnessed = call.witnessed;
                ListRow cells =
                    TrafficCells(call.record, call.frames, witnessed.headerLength, m_words);
                std::optional<DiagnosisColumn::LateCell> late;
                cells.push_back(m_diagnoses.Cell(call.record, call.frames, witnessed, &late));
                rows.push_back(std::move(cells));
                m_copier.Keep(call.record);
                m_unshownCalls.pop_front();
                if (late) ShowLateCell(*late, rows);
            }
            m_listTraffic.AppendRows(rows);
        }
        m_editDiagnosis.SetWindowTextW(rows.back()[kTrafficColumns].c_str());
        WatchForLateReply();
    }
    if (m_readUnshown) {
        ShowValues();
        m_readUnshown = false;
    }
    m_repeat.Show();
}

// The list holds the rows of the last calls shown, as many as it keeps or since it was cleared.
void CTrafficDlg::ShowLateCell(const DiagnosisColumn::LateCell& cell, std::vector<ListRow>& rows) {
    const std::uint64_t shown = m_diagnoses.CallsShown() - rows.size();
    if (cell.call >= shown) {
        rows[cell.call - shown][kTrafficColumns] = cell.text;
        return;
    }
    const std::uint64_t listed = static_cast<std::uint64_t>(m_listTraffic.GetItemCount());
    if (cell.call + listed < shown) return;  // its row is gone
    m_listTraffic.SetItemText(static_cast<int>(cell.call + listed - shown),
                              static_cast<int>(kTrafficColumns), cell.text.c_str());
    if (rows.empty() && cell.call + 1 == shown) m_editDiagnosis.SetWindowTextW(cell.text.c_str());
}

void CTrafficDlg::WatchForLateReply() {
    if (m_diagnoses.Watching() && !m_lateTimerSet) {
        m_lateTimerSet = SetTimer(kLateReplyTimer, kLookForLateReplyEveryMs) != 0;
    }
}

// Only between calls shown: a call since may have ended the watch, or the context.
void CTrafficDlg::LookForLateReply() {
    if (!m_unshownCalls.empty()) return;
    modbus_t* context = m_diagnoses.WatchedContext();
    if (m_diagnoses.Watching() && context == m_calls.Context()) {
        const int unread = m_diagnoses.WatchesSerialLine() ? UnreadSerialBytes(context)
                                                           : UnreadSocketBytes(context);
        std::vector<ListRow> none;
        const auto late = m_diagnoses.Look(unread, LateReplyWatch::Clock::now());
        if (late) ShowLateCell(*late, none);
    }
    if (!m_diagnoses.Watching() || context != m_calls.Context()) StopWatchingForLateReply();
}

void CTrafficDlg::StopWatchingForLateReply() {
    m_diagnoses.EndWatch();
    if (m_lateTimerSet) KillTimer(kLateReplyTimer);
    m_lateTimerSet = false;
}
