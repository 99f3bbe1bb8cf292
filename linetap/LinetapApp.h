/*
 * Ties the shared application template to Linetap's dialog, adding only a constructor.
 */
#pragma once

#include "LinetapDlg.h"
#include "app/MasterApp.h"

class CLinetapApp : public CMasterApp<CLinetapDlg> {
public:
    CLinetapApp();
};
