/*
 * Runs a modeless window of further library calls beside the master window, on the call path it
 * was given. Each click reads its fields, builds a CallRequest and passes it to MakeCall, which
 * leaves the outcome in members and shows the status line; handlers with results to show then read
 * m_ret and their buffer. Input that cannot be used goes the same way with refusal set to EINVAL,
 * so such a click ends in a status line as well. Closing only hides the window, so its fields keep
 * their contents until it is destroyed.
 */
#include "MoreCallsDlg.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/AsciiText.h"
#include "core/HexFields.h"
#include "core/ReadDisplay.h"
#include "core/SlaveIdReport.h"
#include "core/TypedRegisters.h"
#include "platform/crt/Conversion.h"
#include "platform/ui/LiveRegion.h"
#include "res/resource.h"

namespace {

// The RS-485 lists, in the order of the library's values: MODBUS_RTU_RS232 and MODBUS_RTU_RS485;
// MODBUS_RTU_RTS_NONE, MODBUS_RTU_RTS_UP and MODBUS_RTU_RTS_DOWN.
constexpr std::array<const char16_t*, 2> kSerialModeNames = {u"RS232", u"RS485"};
constexpr std::array<const char16_t*, 3> kRtsModeNames = {u"none", u"up", u"down"};
// A name's position in its list is passed to the library as the mode, so these checks stop the
// build if positions and values part.
static_assert(MODBUS_RTU_RS232 == 0 && MODBUS_RTU_RS485 == 1);
static_assert(MODBUS_RTU_RTS_NONE == 0 && MODBUS_RTU_RTS_UP == 1 && MODBUS_RTU_RTS_DOWN == 2);

// The longest node and service modbus_new_tcp_pi keeps, terminator included; a longer one it
// refuses.
constexpr std::size_t kNodeCapacity = 1025;
constexpr std::size_t kServiceCapacity = 32;

void FillList(CComboBox& list, std::span<const char16_t* const> names) {
    for (const char16_t* name : names) list.AddString(name);
    // Selecting the first name gives ChosenMode a valid choice as soon as the window opens.
    list.SetCurSel(0);
}

// The byte text of a node or service; nothing when a character is beyond U+00FF, or the text is
// empty or longer than the library keeps (it would refuse it, and say so on the terminal).
std::optional<std::string> LinkName(const std::u16string& text, std::size_t capacity) {
    // The size includes the terminator, so with a capacity of 32 a text of 31 characters passes
    // and one of 32 is refused.
    std::string name(capacity, '\0');
    std::size_t converted = 0;
    if (text.empty() || text.size() >= capacity ||
        wcstombs_s(&converted, name.data(), capacity, text.c_str(), _TRUNCATE) != 0) {
        return std::nullopt;
    }
    // The converted count includes the terminator: "502" gives 4, and the name is cut to 3. The
    // text is not empty here, so the subtraction cannot wrap.
    name.resize(converted - 1);
    return name;
}

}  // namespace

CMoreCallsDlg::CMoreCallsDlg(CWnd* owner, CallPath& calls)
    : CDialogEx(IDD_MORE_CALLS_DIALOG, owner), m_calls(calls) {}

void CMoreCallsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_MORE_SLAVE, m_editSlave);
    DDX_Control(pDX, IDC_EDIT_NODE, m_editNode);
    DDX_Control(pDX, IDC_EDIT_SERVICE, m_editService);
    DDX_Control(pDX, IDC_COMBO_SERIAL_MODE, m_comboSerialMode);
    DDX_Control(pDX, IDC_COMBO_RTS, m_comboRts);
    DDX_Control(pDX, IDC_EDIT_RTS_DELAY, m_editRtsDelay);
    DDX_Control(pDX, IDC_EDIT_RSI_MAX, m_editIdentityMax);
    DDX_Control(pDX, IDC_EDIT_RSI_ID, m_editIdentitySlaveId);
    DDX_Control(pDX, IDC_EDIT_RSI_RUN, m_editIdentityRun);
    DDX_Control(pDX, IDC_EDIT_RSI_BYTES, m_editIdentityBytes);
    DDX_Control(pDX, IDC_EDIT_RSI_DATA, m_editIdentityData);
    DDX_Control(pDX, IDC_EDIT_MASK_ADDR, m_editMaskAddr);
    DDX_Control(pDX, IDC_EDIT_MASK_AND, m_editMaskAnd);
    DDX_Control(pDX, IDC_EDIT_MASK_OR, m_editMaskOr);
    DDX_Control(pDX, IDC_EDIT_WRR_WRITE_ADDR, m_editWriteReadWriteAddr);
    DDX_Control(pDX, IDC_EDIT_WRR_WRITE_NB, m_editWriteReadWriteNb);
    DDX_Control(pDX, IDC_EDIT_WRR_WRITE_DATA, m_editWriteReadWriteData);
    DDX_Control(pDX, IDC_EDIT_WRR_READ_ADDR, m_editWriteReadReadAddr);
    DDX_Control(pDX, IDC_EDIT_WRR_READ_NB, m_editWriteReadReadNb);
    DDX_Control(pDX, IDC_EDIT_WRR_READ_DATA, m_editWriteReadReadData);
    DDX_Control(pDX, IDC_EDIT_RAW_REQUEST, m_editRawRequest);
    DDX_Control(pDX, IDC_EDIT_RAW_CONFIRMATION, m_editRawConfirmation);
    DDX_Control(pDX, IDC_EDIT_TYPED_VALUE, m_editTypedValue);
    DDX_Control(pDX, IDC_EDIT_TYPED_ADDR, m_editTypedAddr);
    DDX_Control(pDX, IDC_COMBO_VALUE_TYPE, m_comboValueType);
    DDX_Control(pDX, IDC_COMBO_WORD_ORDER, m_comboWordOrder);
    DDX_Control(pDX, IDC_EDIT_TYPED_REGISTERS, m_editTypedRegisters);
    DDX_Control(pDX, IDC_EDIT_MORE_RETURN, m_editReturn);
}

BOOL CMoreCallsDlg::OnInitDialog() {
    // The base class runs DoDataExchange, which binds the controls; the steps below need them
    // bound.
    CDialogEx::OnInitDialog();
    // Each click's answer is spoken as the master window's are.
    MarkAsLiveRegion(m_editReturn);
    FillList(m_comboSerialMode, kSerialModeNames);
    FillList(m_comboRts, kRtsModeNames);
    FillList(m_comboValueType, kValueTypeNames);
    FillList(m_comboWordOrder, kWordOrderNames);
    return TRUE;
}

const MessageMap* CMoreCallsDlg::GetMessageMap() const {
    using T = CMoreCallsDlg;
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_BTN_MORE_SET_SLAVE, &T::OnBnClickedBtnSetSlave),
        message_map::Clicked(IDC_BTN_NEW_TCP_PI, &T::OnBnClickedBtnNewTcpPi),
        message_map::Clicked(IDC_BTN_REPORT_SLAVE_ID, &T::OnBnClickedBtnReportSlaveId),
        message_map::Clicked(IDC_BTN_MASK_WRITE_REGISTER, &T::OnBnClickedBtnMaskWriteRegister),
        message_map::Clicked(IDC_BTN_WRITE_AND_READ_REGISTERS,
                             &T::OnBnClickedBtnWriteAndReadRegisters),
        message_map::Clicked(IDC_BTN_SEND_RAW_REQUEST, &T::OnBnClickedBtnSendRawRequest),
        message_map::Clicked(IDC_BTN_RECEIVE_CONFIRMATION, &T::OnBnClickedBtnReceiveConfirmation),
        message_map::Clicked(IDC_BTN_TYPED_WRITE_REGISTERS, &T::OnBnClickedBtnTypedWriteRegisters),
        message_map::Clicked(IDC_BTN_RTU_SET_SERIAL_MODE, &T::OnBnClickedBtnRtuSetSerialMode),
        message_map::Clicked(IDC_BTN_RTU_GET_SERIAL_MODE, &T::OnBnClickedBtnRtuGetSerialMode),
        message_map::Clicked(IDC_BTN_RTU_SET_RTS, &T::OnBnClickedBtnRtuSetRts),
        message_map::Clicked(IDC_BTN_RTU_GET_RTS, &T::OnBnClickedBtnRtuGetRts),
        message_map::Clicked(IDC_BTN_RTU_SET_RTS_DELAY, &T::OnBnClickedBtnRtuSetRtsDelay),
        message_map::Clicked(IDC_BTN_RTU_GET_RTS_DELAY, &T::OnBnClickedBtnRtuGetRtsDelay),
    };
    static const MessageMap map{CDialogEx::GetMessageMap(), entries};
    return &map;
}

// The window is created on first use and again after it was destroyed; otherwise the hidden one
// comes back as it was left. If creation fails, nothing is shown.
void CMoreCallsDlg::Open() {
    if (Handle() == nullptr && !Create()) return;
    ShowBesideOwner();
}

void CMoreCallsDlg::Close() {
    ShowWindow(SW_HIDE);
}

// Enter reaches a dialog as OK. The empty override keeps it from ending the window while someone
// is typing.
void CMoreCallsDlg::OnOK() {}

// Escape and the close box come here and hide the window, in place of the base class's ending of a
// modal dialog.
void CMoreCallsDlg::OnCancel() {
    Close();
}

// Each call overwrites the same outcome members, so a handler must use m_ret before it makes
// another call.
void CMoreCallsDlg::MakeCall(const CallRequest& request) {
    m_calls.Make(request, {m_ret, m_errno, m_errText, m_status, m_converted});
    m_editReturn.SetWindowTextW(m_status);
}

int CMoreCallsDlg::DecimalFieldValue(const CWnd& field) {
    // m_fieldText is scratch space shared with ChosenMode, so nothing may rely on its contents
    // after either returns. The leading :: picks the free function; without it the name would mean
    // this method.
    return ::DecimalFieldValue(field, m_fieldText);
}

// Returns false when the text may have been cut. GetWindowTextW copies at most kDataTextCapacity -
// 1 characters, so a text of exactly that length cannot be told from a longer one and counts as
// cut too.
bool CMoreCallsDlg::WholeFieldText(const CWnd& field, std::u16string* text) {
    text->assign(kDataTextCapacity, u'\0');
    const int length = field.GetWindowTextW(text->data(), kDataTextCapacity);
    // Drops the unused filler after the copied characters.
    text->resize(static_cast<std::size_t>(std::max(length, 0)));
    return length < kDataTextCapacity - 1;
}

// Goes by the text shown and not by the selection, because ShowMode may have written a number that
// is no entry. "RS485" gives 1 in the serial mode list; a text that is not in the list gives -1,
// which the callers turn into a refusal.
int CMoreCallsDlg::ChosenMode(const CWnd& list, std::span<const char16_t* const> names) {
    list.GetWindowTextW(m_fieldText, kFieldTextCapacity);
    const auto found = std::ranges::find(names, std::u16string_view(m_fieldText));
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// A mode outside the list is shown as its number: 2 in the serial mode list, which ends at 1,
// appears as "2".
void CMoreCallsDlg::ShowMode(CComboBox& list, std::span<const char16_t* const> names, int mode) {
    if (mode >= 0 && mode < static_cast<int>(names.size())) {
        list.SetCurSel(mode);
    } else {
        list.SetWindowTextW(WidenAscii(std::to_string(mode)).c_str());
    }
}

void CMoreCallsDlg::OnBnClickedBtnSetSlave() {
    MakeCall({.function = LibraryFunction::SetSlave,
              .arguments = {.slave = DecimalFieldValue(m_editSlave)}});
}

// Like the master window's creation button, a new context replaces the one held before, which
// is neither closed nor freed.
void CMoreCallsDlg::OnBnClickedBtnNewTcpPi() {
    std::u16string nodeText;
    std::u16string serviceText;
    // If the node was cut, the service is not read and stays empty. That changes nothing, since a
    // cut node alone already refuses the request.
    const bool whole =
        WholeFieldText(m_editNode, &nodeText) && WholeFieldText(m_editService, &serviceText);
    const std::optional<std::string> node = LinkName(nodeText, kNodeCapacity);
    const std::optional<std::string> service = LinkName(serviceText, kServiceCapacity);
    CallRequest request{.function = LibraryFunction::NewTcpPi};
    if (whole && node && service) {
        request.arguments.node = *node;
        request.arguments.service = *service;
    } else {
        request.refusal = EINVAL;  // as the library refuses an empty or too long one
    }
    MakeCall(request);
}

void CMoreCallsDlg::OnBnClickedBtnReportSlaveId() {
    const int maxBytes = DecimalFieldValue(m_editIdentityMax);
    // m_identity receives the bytes, and the typed maximum tells the library how many it may
    // store.
    MakeCall({.function = LibraryFunction::ReportSlaveId,
              .arguments = {.count = maxBytes},
              .bits = m_identity});
    // Stays empty when the call failed, so the four fields are cleared of an earlier answer.
    SlaveIdReport report;
    if (m_ret != -1) {
        // The library returns the length of the answer even when it stored less. With a maximum of
        // 10 and a return of 14, only 10 bytes are taken from the buffer, while the report is also
        // given the 14.
        const auto taken = static_cast<std::size_t>(std::min(m_ret, maxBytes));
        report = FormatSlaveIdReport(std::span(m_identity).first(taken), m_ret);
    }
    m_editIdentitySlaveId.SetWindowTextW(report.slaveId.c_str());
    m_editIdentityRun.SetWindowTextW(report.runIndicator.c_str());
    m_editIdentityBytes.SetWindowTextW(report.bytes.c_str());
    m_editIdentityData.SetWindowTextW(report.additionalData.c_str());
}

void CMoreCallsDlg::OnBnClickedBtnMaskWriteRegister() {
    std::u16string andText;
    std::u16string orText;
    const bool whole =
        WholeFieldText(m_editMaskAnd, &andText) && WholeFieldText(m_editMaskOr, &orText);
    const std::optional<std::uint16_t> andMask = HexWord(andText);
    const std::optional<std::uint16_t> orMask = HexWord(orText);
    CallRequest request{.function = LibraryFunction::MaskWriteRegister,
                        .arguments = {.address = DecimalFieldValue(m_editMaskAddr)}};
    // Both masks must be whole and readable as 16-bit hexadecimal words; one bad mask refuses the
    // request, and neither is filled in.
    if (whole && andMask && orMask) {
        request.arguments.andMask = *andMask;
        request.arguments.orMask = *orMask;
    } else {
        request.refusal = EINVAL;
    }
    MakeCall(request);
}

// The values to write fill the send buffer from its start, zeros after them; more than it holds,
// or any that is not a register, and nothing is sent.
void CMoreCallsDlg::OnBnClickedBtnWriteAndReadRegisters() {
    std::u16string valuesText;
    const bool whole = WholeFieldText(m_editWriteReadWriteData, &valuesText);
    const std::optional<std::vector<std::uint16_t>> values = HexWords(valuesText);
    // Checked before the copy below, which has no bound of its own and would run past m_writeRegs.
    const bool fits = whole && values && values->size() <= std::size(m_writeRegs);
    // The write count is typed apart from the values. With a count of 3 and two values, the third
    // register sent is this zero and not a leftover of an earlier click.
    std::fill(std::begin(m_writeRegs), std::end(m_writeRegs), 0);
    if (fits) std::ranges::copy(*values, m_writeRegs);
    const int readCount = DecimalFieldValue(m_editWriteReadReadNb);
    CallRequest request{.function = LibraryFunction::WriteAndReadRegisters,
                        .arguments = {.address = DecimalFieldValue(m_editWriteReadReadAddr),
                                      .count = readCount,
                                      .writeAddress = DecimalFieldValue(m_editWriteReadWriteAddr),
                                      .writeCount = DecimalFieldValue(m_editWriteReadWriteNb)},
                        .registers = m_readRegs,
                        .writeRegisters = m_writeRegs,
                        .refusal = fits ? 0 : EINVAL};
    MakeCall(request);
    // The values are shown only when as many registers came back as were asked for. The separate
    // test for -1 keeps a failed call from matching a count of -1, which would then be used as a
    // length.
    const bool read = m_ret != -1 && m_ret == readCount;
    const std::u16string shown = read ? ReadDisplayText<std::uint16_t>(
                                            std::span(m_readRegs).first(readCount), kRegisterDigits)
                                      : std::u16string();
    m_editWriteReadReadData.SetWindowTextW(shown.c_str());
}

// Every byte typed goes to the library, which refuses a request shorter or longer than it takes.
void CMoreCallsDlg::OnBnClickedBtnSendRawRequest() {
    std::u16string requestText;
    const bool whole = WholeFieldText(m_editRawRequest, &requestText);
    std::optional<std::vector<std::uint8_t>> bytes = HexBytes(requestText);
    // A cut text may still parse as valid bytes, so it is discarded here; otherwise a shortened
    // request would be sent.
    if (!whole) bytes.reset();
    // The request is given these bytes as its buffer, so the vector has to live until MakeCall
    // returns. It is empty when the request is refused.
    std::vector<std::uint8_t> sent = bytes ? *bytes : std::vector<std::uint8_t>{};
    MakeCall({.function = LibraryFunction::SendRawRequest,
              .arguments = {.count = static_cast<int>(sent.size())},
              .bits = sent,
              .refusal = bytes ? 0 : EINVAL});
}

void CMoreCallsDlg::OnBnClickedBtnReceiveConfirmation() {
    MakeCall({.function = LibraryFunction::ReceiveConfirmation, .bits = m_confirmation});
    // On success m_ret is the number of bytes received and so the length to show; after a failure
    // the field is cleared.
    const std::u16string shown =
        m_ret != -1
            ? ReadDisplayText<std::uint8_t>(std::span(m_confirmation).first(m_ret), kByteDigits)
            : std::u16string();
    m_editRawConfirmation.SetWindowTextW(shown.c_str());
}

// The registers the value makes are shown before the one call that writes them.
void CMoreCallsDlg::OnBnClickedBtnTypedWriteRegisters() {
    std::u16string valueText;
    const bool whole = WholeFieldText(m_editTypedValue, &valueText);
    const int type = ChosenMode(m_comboValueType, kValueTypeNames);
    const int order = ChosenMode(m_comboWordOrder, kWordOrderNames);
    std::optional<std::vector<std::uint16_t>> registers;
    // Both choices are tested before the casts, since -1 is no value type or word order.
    if (whole && type != -1 && order != -1) {
        registers =
            TypedRegisters(valueText, static_cast<ValueType>(type), static_cast<WordOrder>(order));
    }
    std::fill(std::begin(m_writeRegs), std::end(m_writeRegs), 0);
    if (registers) std::ranges::copy(*registers, m_writeRegs);
    // The count comes from the value's registers and is not typed. Without registers it is 0, so
    // the request below views an empty part of the buffer and carries the refusal.
    const int count = registers ? static_cast<int>(registers->size()) : 0;
    const std::u16string shown =
        registers ? ReadDisplayText<std::uint16_t>(*registers, kRegisterDigits) : std::u16string();
    m_editTypedRegisters.SetWindowTextW(shown.c_str());
    CallRequest request =
        DataRequest(LibraryFunction::WriteRegisters, DecimalFieldValue(m_editTypedAddr), count,
                    std::span(m_writeRegs).first(count));
    request.refusal = registers ? 0 : EINVAL;
    MakeCall(request);
}

void CMoreCallsDlg::OnBnClickedBtnRtuSetSerialMode() {
    // A text matching no name gives -1, and the request then carries EINVAL as its refusal.
    const int mode = ChosenMode(m_comboSerialMode, kSerialModeNames);
    MakeCall({.function = LibraryFunction::RtuSetSerialMode,
              .arguments = {.mode = mode},
              .refusal = mode == -1 ? EINVAL : 0});
}

void CMoreCallsDlg::OnBnClickedBtnRtuGetSerialMode() {
    MakeCall({.function = LibraryFunction::RtuGetSerialMode});
    // After a failure the list keeps what it showed, so the -1 is not displayed as a mode.
    if (m_ret != -1) ShowMode(m_comboSerialMode, kSerialModeNames, m_ret);
}

void CMoreCallsDlg::OnBnClickedBtnRtuSetRts() {
    const int mode = ChosenMode(m_comboRts, kRtsModeNames);
    MakeCall({.function = LibraryFunction::RtuSetRts,
              .arguments = {.mode = mode},
              .refusal = mode == -1 ? EINVAL : 0});
}

void CMoreCallsDlg::OnBnClickedBtnRtuGetRts() {
    MakeCall({.function = LibraryFunction::RtuGetRts});
    // The mode read goes into the list that the set button reads, so pressing set afterwards sends
    // the same mode back, provided the list has a name for it.
    if (m_ret != -1) ShowMode(m_comboRts, kRtsModeNames, m_ret);
}

void CMoreCallsDlg::OnBnClickedBtnRtuSetRtsDelay() {
    MakeCall({.function = LibraryFunction::RtuSetRtsDelay,
              .arguments = {.rtsDelay = DecimalFieldValue(m_editRtsDelay)}});
}

void CMoreCallsDlg::OnBnClickedBtnRtuGetRtsDelay() {
    MakeCall({.function = LibraryFunction::RtuGetRtsDelay});
    // The delay lands in the field the set button reads, in decimal as that button expects it.
    // After a failure the typed value stays.
    if (m_ret != -1) m_editRtsDelay.SetWindowTextW(WidenAscii(std::to_string(m_ret)).c_str());
}
