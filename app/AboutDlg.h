#pragma once

// The About box: the program's icon, name and version, and an OK button.

#include "platform/ui/Dialog.h"

class CAboutDlg : public CDialogEx {
public:
    CAboutDlg();

protected:
    const MessageMap* GetMessageMap() const override;
};
