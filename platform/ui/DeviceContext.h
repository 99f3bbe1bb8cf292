#pragma once

// A device context: what a window is painted with.

#include "Win32Types.h"

class QPainter;
class QWidget;

class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return this; }
    BOOL DrawIcon(int x, int y, HICON icon);
    void FillBackground(const CRect& rect);

protected:
    CDC(QPainter* painter, const QWidget* window) : m_painter(painter), m_window(window) {}
    ~CDC() = default;

    QPainter* m_painter;
    const QWidget* m_window;
};
