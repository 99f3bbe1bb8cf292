#pragma once

// Painting: device contexts, icons and the system's icon metrics.

#include "Win32Types.h"

class CWnd;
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

// Paints a window during its WM_PAINT.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
};

int GetSystemMetrics(int index);

// Loads an icon group of the program's resources; the handle lives as long as the process.
HICON LoadIconW(UINT id);
