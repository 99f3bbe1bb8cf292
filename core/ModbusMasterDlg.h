#pragma once

// The master window's core, shared by both programs: the state kept for the Modbus library, the
// controls that both windows have, the status line, and the commands both programs offer
// (connect, close, free, the four reads and the four writes).

#include <cstddef>
#include <cstdint>

#include "CallPath.h"
#include "DecimalField.h"
#include "RepeatableClicks.h"
#include "platform/sys/LibModbus.h"
#include "platform/ui/Dialog.h"

inline constexpr int kDataTextCapacity = 5000;

// The window's library calls go through m_calls, which keeps their outcome in the members below.
// A repeat beside the window has the window make its clicks' calls again (RepeatClick).
class CModbusMasterDlg : public CDialogEx, public RepeatableClicks, protected CallLink {
public:
    // Where the window's library calls are made and watched; other windows make theirs on the
    // window's current context through it.
    CallPath& Calls() { return m_calls; }

    // The four reads, the four writes, and the program's own commands that RepeatProgramClick
    // repeats.
    bool RepeatClick(const CallRequest& request) final;

protected:
    CModbusMasterDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    // A field's text, read into m_fieldText and converted as a decimal number.
    int DecimalFieldValue(const CWnd& field);

    // Makes the call asked for through the call path, its outcome kept in m_ret, m_errno,
    // m_errText and m_status.
    void MakeCall(const CallRequest& request);
    void ShowStatus();

    // A repetition of one of the program's own commands, as RepeatClick; false for any other.
    virtual bool RepeatProgramClick(const CallRequest&) { return false; }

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
    CallPath m_calls{m_ctx, *this};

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

    // A click takes its frame's fields; a repetition takes its request. Both then go the same
    // way: the call asked for is made on the window's own buffer and shown.

    // A read of a frame, its start address and length taken from its fields.
    CallRequest ReadFields(LibraryFunction function, const CEdit& addrField, const CEdit& nbField);
    // One of the four reads as asked, into its frame's buffer and shown in its data field; false
    // for any other call.
    bool RunRead(const CallRequest& asked);
    template <typename Element, std::size_t Capacity>
    void ReadInto(const CallRequest& asked, CEdit& dataField, Element (&destination)[Capacity],
                  int digits);

    // One of the four writes as asked, its values stored in the send buffer first; false for any
    // other call.
    bool RepeatWrite(const CallRequest& request);

    template <typename Element, std::size_t Capacity>
    void RunSingleWrite(LibraryFunction function, const CEdit& addrField, const CEdit& dataField,
                        Element (&buffer)[Capacity]);
    template <typename Element, std::size_t Capacity>
    void WriteOneFrom(const CallRequest& asked, Element (&buffer)[Capacity]);

    template <typename Element, std::size_t Capacity>
    void RunMultipleWrite(LibraryFunction function, const CEdit& addrField, const CEdit& nbField,
                          const CEdit& dataField, Element (&source)[Capacity]);
    template <typename Element, std::size_t Capacity>
    void WriteFrom(const CallRequest& asked, Element (&source)[Capacity]);
};
