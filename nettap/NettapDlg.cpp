#include "NettapDlg.h"

#include "platform/crt/Conversion.h"
#include "res/resource.h"

namespace {
constexpr int kIpTextCapacity = 100;
constexpr WCHAR kDefaultIpAddress[] = u"192.168.1.102";
constexpr WCHAR kDefaultPort[] = u"502";
constexpr int kLowestPort = 0;
constexpr int kHighestPort = 65535;
constexpr int kIpv4Parts = 4;
constexpr int kIpv4PartHighest = 255;

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// An IPv4 address in the one form that libmodbus's inet_addr reads as it reads to a person: four
// decimal numbers from 0 to 255, joined by dots, with nothing before or after them and no
// leading zeros (inet_addr takes those as octal). Names and IPv6 addresses are not read.
bool IsDottedIpv4(const char* text) {
    for (int part = 0; part < kIpv4Parts; ++part) {
        if (part > 0 && *text++ != '.') return false;
        if (!IsDecimalDigit(*text) || (text[0] == '0' && IsDecimalDigit(text[1]))) return false;
        int value = 0;
        while (IsDecimalDigit(*text)) {
            value = value * 10 + (*text++ - '0');
            if (value > kIpv4PartHighest) return false;
        }
    }
    return *text == '\0';
}

}  // namespace

void CNettapDlg::DoDataExchange(CDataExchange* pDX) {
    CMasterShellDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT_PORT, m_editPort);
}

BOOL CNettapDlg::OnInitDialog() {
    CMasterShellDlg::OnInitDialog();
    m_editNetAddr.SetWindowTextW(kDefaultIpAddress);
    m_editPort.SetWindowTextW(kDefaultPort);
    return TRUE;
}

const MessageMap* CNettapDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_BTN_NEW, &CNettapDlg::OnBnClickedBtnNew),
    };
    static const MessageMap map{CMasterShellDlg::GetMessageMap(), entries};
    return &map;
}

void CNettapDlg::OnBnClickedBtnNew() {
    char ipText[kIpTextCapacity] = {};
    m_editNetAddr.GetWindowTextW(m_fieldText, kFieldTextCapacity);
    // A character above U+00FF leaves the address empty, and the library refuses it.
    wcstombs_s(&m_converted, ipText, kIpTextCapacity, m_fieldText, _TRUNCATE);
    const int port = DecimalFieldValue(m_editPort);

    // A context held before is left as it is: neither closed nor freed. The library would cut
    // a port beyond 16 bits to another port, and would connect to 255.255.255.255 where it
    // cannot read the address; neither exists, so creation fails instead.
    const bool exists = IsDottedIpv4(ipText) && port >= kLowestPort && port <= kHighestPort;
    MakeCall({.function = LibraryFunction::NewTcp,
              .arguments = {.ipAddress = ipText, .port = port},
              .refusal = exists ? 0 : EINVAL});
    ShowStatus();
}
