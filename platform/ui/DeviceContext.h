#pragma once

// A device context: what a window is painted with.

#include "Win32Types.h"

// What the back end paints with and on; its own.
struct PaintTarget;

class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return this; }
    BOOL DrawIcon(int x, int y, HICON icon);
    void FillBackground(const CRect& rect);

protected:
    explicit CDC(PaintTarget* target) : m_target(target) {}
    ~CDC() = default;

    PaintTarget* m_target;
};
