#pragma once

// Read access to the state a master window keeps, for tests that check what a command left.

#include <string>

#include "core/ModbusMasterDlg.h"

struct MasterDlgInspector {
    static modbus_t* Context(const CModbusMasterDlg& d) { return d.m_ctx; }
    static int Errno(const CModbusMasterDlg& d) { return d.m_errno; }
    static int Ret(const CModbusMasterDlg& d) { return d.m_ret; }
    static int Addr(const CModbusMasterDlg& d) { return d.m_addr; }
    static int Nb(const CModbusMasterDlg& d) { return d.m_nb; }
    static std::u16string Status(const CModbusMasterDlg& d) { return d.m_status; }
    static std::u16string ErrText(const CModbusMasterDlg& d) { return d.m_errText; }
    static std::u16string FieldText(const CModbusMasterDlg& d) { return d.m_fieldText; }
    static std::size_t Converted(const CModbusMasterDlg& d) { return d.m_converted; }
    static std::uint16_t ReadReg(const CModbusMasterDlg& d, int i) { return d.m_readRegs[i]; }
    static std::uint8_t WriteBit(const CModbusMasterDlg& d, int i) { return d.m_writeBits[i]; }
    static std::uint16_t WriteReg(const CModbusMasterDlg& d, int i) { return d.m_writeRegs[i]; }
    static bool BuffersAreZero(const CModbusMasterDlg& d) {
        auto zero = [](const auto& buffer) {
            for (auto element : buffer) {
                if (element != 0) return false;
            }
            return true;
        };
        return zero(d.m_readBits) && zero(d.m_writeBits) && zero(d.m_readRegs) &&
               zero(d.m_writeRegs);
    }
};
