/*
 * Gives Nettap's window tests a shorthand that creates a context from an address and a port.
 */
#pragma once

#include "nettap/NettapDlg.h"
#include "support/MasterWindowFixture.h"

class NettapWindowTest : public MasterWindowTest<CNettapDlg> {
protected:
    void CreateContext(const QString& address, const QString& port) {
        MasterWindowTest::CreateContext({{IDC_NETADDR, address}, {IDC_EDIT_PORT, port}});
    }
};
