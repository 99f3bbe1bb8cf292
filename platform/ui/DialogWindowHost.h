#pragma once

// What a dialog's window reports to the dialog object it stands for. The types are the plain
// ones behind the layer's message types, so that a back end's window procedure, which sees the
// system's own names for them, can report through it too.

#include <cstdint>

class DialogWindowHost {
public:
    virtual std::intptr_t Deliver(unsigned message, std::uintptr_t wParam,
                                  std::intptr_t lParam) = 0;

protected:
    ~DialogWindowHost() = default;
};
