#include "NettapDlg.h"

#include <cerrno>

#include "platform/crt/Conversion.h"
#include "res/resource.h"

namespace {
constexpr int kIpTextCapacity = 100;
constexpr WCHAR kDefaultIpAddress[] = u"192.168.1.102";
constexpr WCHAR kDefaultPort[] = u"502";
constexpr int kLowestPort = 0;
constexpr int kHighestPort = 65535;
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
    // a port beyond 16 bits to another port; no such port exists, so creation fails instead.
    BeginLibraryCall();
    if (port < kLowestPort || port > kHighestPort) {
        m_ctx = nullptr;
        errno = EINVAL;
    } else {
        m_ctx = modbus_new_tcp(ipText, port);
    }
    ComposeErrnoStatus(m_ctx != nullptr);
    ShowStatus();
}
