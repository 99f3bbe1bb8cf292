/*
 * Derives the application class from the CMasterApp template, instantiated for CNettapDlg.
 */
#pragma once

#include "NettapDlg.h"
#include "app/MasterApp.h"

class CNettapApp : public CMasterApp<CNettapDlg> {
public:
    CNettapApp();
};
