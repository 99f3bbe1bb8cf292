#pragma once

// Painting a window during its WM_PAINT, with the icons it may draw.

#include "DeviceContext.h"
#include "Icons.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
};
