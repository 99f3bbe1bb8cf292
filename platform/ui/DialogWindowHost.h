#pragma once

// What a dialog's window reports to, and asks of, the dialog object it stands for.

#include "Menu.h"
#include "Win32Types.h"

class DialogWindowHost {
public:
    virtual LRESULT Deliver(UINT message, WPARAM wParam) = 0;
    virtual const CMenu* WindowMenu() = 0;

protected:
    ~DialogWindowHost() = default;
};
