#pragma once

// The master window's core, shared by both programs: the state kept for the Modbus library, the
// controls that both windows have, the status line, and the commands both programs offer
// (connect, close, free, the four reads and the four writes).

// <cerrno> first: the library's header falls back to socket error codes for any errno value
// not yet defined when it is read.
// clang-format off
#include <cerrno>
#include <modbus.h>
// clang-format on
#include <cstddef>
#include <cstdint>

#include "platform/sys/CallError.h"
#include "platform/ui/Dialog.h"

inline constexpr int kStatusCapacity = 256;
inline constexpr int kErrTextCapacity = 256;
inline constexpr int kFieldTextCapacity = 100;
inline constexpr int kDataTextCapacity = 5000;

inline constexpr WCHAR kSuccessText[] = u"No error";

// A Modbus start address is 16 bits wide; libmodbus would cut a wider one to its low bits.
inline constexpr int kLowestAddress = 0;
inline constexpr int kHighestAddress = 0xFFFF;

class CModbusMasterDlg : public CDialogEx {
protected:
    CModbusMasterDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    // A field's text, read into m_fieldText and converted as a decimal number.
    int DecimalFieldValue(const CWnd& field);

    // Right after a failed library call: its error number and text into m_errno and m_errText.
    void ReportFailure();
    void RecordError(int errorNumber);

    // The status line in its three forms; a failure runs the failure report first.
    void ComposeReturnValueStatus(bool success);
    void ComposeReturnValueLine(const WCHAR* text);
    void ComposeErrnoStatus(bool success);
    void ComposeNoResultStatus();
    void ShowStatus();

    // What a link needs besides the library's own connect and close; a TCP link needs nothing.
    // Before connect: 0 when the library may open the link, else the error number for which the
    // connect is refused untried. After a 0 the link is reserved for this context: a failed
    // connect gives it back with ReleaseLink, a successful one takes it with ClaimLink.
    virtual int ReserveLink() { return 0; }
    // After a successful connect: 0 when the link is as asked, else the error number for which
    // the connect is undone (the link is let go again, for the caller to close).
    virtual int ClaimLink() { return 0; }
    // Right before close, and after a failed connect: gives up what ReserveLink and ClaimLink
    // took.
    virtual void ReleaseLink() {}
    // Right before free, which releases the context as it stands: its link stays taken until
    // the program ends, as the library keeps it open.
    virtual void ForgetLink() {}

    // A read or multiple write succeeded when it returned its count; -1 is always a failure.
    bool ReturnedCount() const { return m_ret == m_nb && m_ret != -1; }

    modbus_t* m_ctx{};
    std::size_t m_converted{};
    WCHAR m_status[kStatusCapacity]{};
    WCHAR m_errText[kErrTextCapacity]{};
    WCHAR m_fieldText[kFieldTextCapacity]{};
    int m_errno{};
    int m_ret{};
    int m_addr{};
    int m_nb{};
    std::uint8_t m_readBits[MODBUS_MAX_READ_BITS]{};
    std::uint8_t m_writeBits[MODBUS_MAX_WRITE_BITS]{};
    std::uint16_t m_readRegs[MODBUS_MAX_READ_REGISTERS]{};
    std::uint16_t m_writeRegs[MODBUS_MAX_WRITE_REGISTERS]{};

    CEdit m_editNetAddr;
    CEdit m_editReadBitsAddr;
    CEdit m_editReadBitsNb;
    CEdit m_editReadBitsData;
    CEdit m_editReadInputBitsAddr;
    CEdit m_editReadInputBitsNb;
    CEdit m_editReadInputBitsData;
    CEdit m_editReadRegsAddr;
    CEdit m_editReadRegsNb;
    CEdit m_editReadRegsData;
    CEdit m_editReadInputRegsAddr;
    CEdit m_editReadInputRegsNb;
    CEdit m_editReadInputRegsData;
    CEdit m_editWriteBitAddr;
    CEdit m_editWriteBitData;
    CEdit m_editWriteRegAddr;
    CEdit m_editWriteRegData;
    CEdit m_editWriteBitsAddr;
    CEdit m_editWriteBitsNb;
    CEdit m_editWriteBitsData;
    CEdit m_editWriteRegsAddr;
    CEdit m_editWriteRegsNb;
    CEdit m_editWriteRegsData;
    CEdit m_editReturn;

private:
    friend struct MasterDlgInspector;  // tests look at the state the commands leave

    void OnBnClickedBtnConnect();
    void OnBnClickedBtnClose();
    void OnBnClickedBtnFree();

    void OnBnClickedBtnReadBits();
    void OnBnClickedBtnReadInputBits();
    void OnBnClickedBtnReadRegisters();
    void OnBnClickedBtnReadInputRegisters();

    void OnBnClickedBtnWriteBit();
    void OnBnClickedBtnWriteRegister();
    void OnBnClickedBtnWriteBits();
    void OnBnClickedBtnWriteRegisters();

    template <typename Element, std::size_t Capacity>
    void RunRead(const CEdit& addrField, const CEdit& nbField, CEdit& dataField,
                 int (*read)(modbus_t*, int, int, Element*), Element (&destination)[Capacity],
                 int digits);

    template <typename Value, typename Element>
    void RunSingleWrite(const CEdit& addrField, const CEdit& dataField,
                        int (*write)(modbus_t*, int, Value), Element& element0);

    template <typename Element, std::size_t Capacity>
    void RunMultipleWrite(const CEdit& addrField, const CEdit& nbField, const CEdit& dataField,
                          int (*write)(modbus_t*, int, int, const Element*),
                          Element (&source)[Capacity]);

    // Makes a data call on a line emptied of stale input, unless its start address or the
    // context could not address a slave (see the definition).
    template <typename Call>
    int DataCall(Call call);

    // The status of a read or multiple write, from its return value (see the definition).
    void ComposeCountStatus();
};

// libmodbus would send a start address beyond 16 bits cut to its low bits, naming another
// register, and it aborts the whole process when it builds a serial request for a context whose
// slave was never set. Such calls fail here instead, the way the library fails any other.
// A reply that came after its request had timed out still waits in the line or socket, and the
// library would take it for the answer to the next request: a master has nothing else pending
// before it sends, so whatever is there is discarded first.
template <typename Call>
int CModbusMasterDlg::DataCall(Call call) {
    const bool addressable = m_addr >= kLowestAddress && m_addr <= kHighestAddress &&
                             (m_ctx == nullptr || modbus_get_slave(m_ctx) != -1);
    if (!addressable) {
        BeginLibraryCall();
        errno = EINVAL;
        return -1;
    }
    if (m_ctx != nullptr) {
        modbus_flush(m_ctx);  // its result says nothing about the call that follows
    }
    BeginLibraryCall();
    return call();
}
