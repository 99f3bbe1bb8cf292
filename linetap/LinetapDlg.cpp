/*
 * Runs the serial side of the master dialog. OnInitDialog fills the line setting boxes and the
 * port field, and a click on New turns them into one NewRtu request, then keeps the device path
 * and line settings in members. The link methods pass those members and m_ctx on to the serial
 * line functions, so they work from the last New click and not from what the fields show now.
 * Requests go through MakeCall and then ShowStatus, for a repeated slave setting as for a clicked
 * one.
 */
#include "LinetapDlg.h"

#include "platform/crt/Conversion.h"
#include "platform/crt/Format.h"
#include "platform/serial/DeviceNamespace.h"
#include "platform/ui/AutoComplete.h"
#include "res/resource.h"

namespace {

constexpr int kPortTextCapacity = 256;
// The field gives at most 99 characters; the path is the device prefix and all of them, not
// cut any further, since a shorter path would name another device.
constexpr int kDevicePathCapacity = kSerialDevicePrefixCapacity + kPortTextCapacity;

// The default items below are positions in these lists: an entry inserted before 9600 would shift
// kDefaultBaudItem.
constexpr const WCHAR* kBaudRates[] = {u"110",  u"300",   u"600",   u"1200",  u"2400",  u"4800",
                                       u"9600", u"14400", u"19200", u"38400", u"57600", u"115200"};
constexpr const WCHAR* kDataBits[] = {u"5", u"6", u"7", u"8"};
// Only the first letter of the chosen text reaches the library, so each entry must begin with its
// parity letter.
constexpr const WCHAR* kParities[] = {u"NONE", u"EVEN", u"ODD"};
constexpr const WCHAR* kStopBits[] = {u"1", u"2"};
constexpr int kDefaultBaudItem = 6;     // 9600
constexpr int kDefaultDataBitItem = 3;  // 8
constexpr int kDefaultParityItem = 0;   // NONE
constexpr int kDefaultStopBitItem = 0;  // 1

template <std::size_t N>
void AddStrings(CComboBox& box, const WCHAR* const (&items)[N]) {
    for (const WCHAR* item : items) box.AddString(item);
}

// The port field offers the machine's ports by the names it takes, with what an alias stands for.
// A name longer than a click reads from the field would reach the library cut, naming another
// device, so it is not offered: the port it stands for is.
AutoCompleteSource PortCompletion(SerialPortLister listSerialPorts) {
    // The lister moves into the closure and runs each time the source is called, not once when the
    // dialog opens.
    return [listSerialPorts = std::move(listSerialPorts)] {
        std::vector<AutoCompleteEntry> entries;
        for (SerialPortName& port : listSerialPorts()) {
            // Strictly less, as the capacity includes the terminator.
            if (port.name.size() < kFieldTextCapacity) {
                entries.push_back({std::move(port.name), std::move(port.target)});
            }
        }
        return entries;
    };
}

}  // namespace

void CLinetapDlg::DoDataExchange(CDataExchange* pDX) {
    CMasterShellDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_COMBO_DATABIT, m_comboDataBit);
    DDX_Control(pDX, IDC_COMBO_STOPBIT, m_comboStopBit);
    DDX_Control(pDX, IDC_COMBO_PARITY, m_comboParity);
    DDX_Control(pDX, IDC_EDIT_SLAVE, m_editSlave);
}

BOOL CLinetapDlg::OnInitDialog() {
    CMasterShellDlg::OnInitDialog();
    AddStrings(m_comboBaud, kBaudRates);
    AddStrings(m_comboDataBit, kDataBits);
    AddStrings(m_comboParity, kParities);
    AddStrings(m_comboStopBit, kStopBits);
    m_editNetAddr.SetWindowTextW(kDefaultSerialPort);
    SetAutoCompleteSource(m_editNetAddr, PortCompletion(m_listSerialPorts));
    // Selected only after the strings are added: an empty box has no item 6 to select.
    m_comboBaud.SetCurSel(kDefaultBaudItem);
    m_comboDataBit.SetCurSel(kDefaultDataBitItem);
    m_comboParity.SetCurSel(kDefaultParityItem);
    m_comboStopBit.SetCurSel(kDefaultStopBitItem);
    return TRUE;
}

const MessageMap* CLinetapDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_BTN_NEW, &CLinetapDlg::OnBnClickedBtnNew),
        message_map::Clicked(IDC_BTN_SET_SLAVE, &CLinetapDlg::OnBnClickedBtnSetSlave),
    };
    // Static, since the returned pointer must outlive the call. The base class's map is linked in
    // with these entries.
    static const MessageMap map{CMasterShellDlg::GetMessageMap(), entries};
    return &map;
}

void CLinetapDlg::OnBnClickedBtnNew() {
    char portText[kPortTextCapacity] = {};
    char devicePath[kDevicePathCapacity] = {};
    m_editNetAddr.GetWindowTextW(m_fieldText, kFieldTextCapacity);
    // A character above U+00FF leaves the port text empty: the path is the prefix alone.
    wcstombs_s(&m_converted, portText, kPortTextCapacity, m_fieldText, _TRUNCATE);
    // A full device path is taken as typed; any other text gets the prefix.
    _snprintf_s(devicePath, kDevicePathCapacity, _TRUNCATE, "%s%s",
                IsFullDevicePath(portText) ? "" : kSerialDevicePrefix, portText);

    const int baud = DecimalFieldValue(m_comboBaud);
    // Overwrites m_fieldText, so the port text has to be converted before this.
    m_comboParity.GetWindowTextW(m_fieldText, kFieldTextCapacity);
    // The library takes parity as a single character: "EVEN" gives 'E'.
    const char parity = static_cast<char>(m_fieldText[0] & 0xFF);
    const int dataBits = DecimalFieldValue(m_comboDataBit);
    const int stopBits = DecimalFieldValue(m_comboStopBit);

    CallRequest request{.function = LibraryFunction::NewRtu,
                        .arguments = {.device = devicePath,
                                      .baud = baud,
                                      .parity = parity,
                                      .dataBits = dataBits,
                                      .stopBits = stopBits}};
    MakeCall(request);
    // Kept for ReserveLink, which runs outside this method, where the local array no longer
    // exists.
    m_devicePath = devicePath;
    // Filled by position: baud, parity, data bits, stop bits must stay in the order of the
    // struct's members.
    m_lineAsked = {baud, parity, dataBits, stopBits};
    ShowStatus();
}

// Uses the path built by the last New click; editing the port field changes nothing here until the
// next one.
int CLinetapDlg::ReserveLink() {
    return ReserveSerialLine(m_ctx, m_devicePath.c_str());
}

int CLinetapDlg::ClaimLink() {
    return ClaimSerialLine(m_ctx, m_lineAsked);
}

void CLinetapDlg::ReleaseLink() {
    ReleaseSerialLine(m_ctx);
}

void CLinetapDlg::ForgetLink() {
    ForgetSerialLine(m_ctx);
}

int CLinetapDlg::UnreadBytes() {
    return UnreadSerialBytes(m_ctx);
}

void CLinetapDlg::OnBnClickedBtnSetSlave() {
    const int slave = DecimalFieldValue(m_editSlave);
    SetSlave({.function = LibraryFunction::SetSlave, .arguments = {.slave = slave}});
}

// Shared by the button and RepeatProgramClick, so that a repeat sends the slave number stored in
// its request without reading the field again.
void CLinetapDlg::SetSlave(const CallRequest& asked) {
    MakeCall(asked);
    ShowStatus();
}

// True means that the request was a SetSlave and was made, whatever came of the call; false leaves
// any other function to the caller.
bool CLinetapDlg::RepeatProgramClick(const CallRequest& request) {
    if (request.function != LibraryFunction::SetSlave) return false;
    SetSlave(request);
    return true;
}
