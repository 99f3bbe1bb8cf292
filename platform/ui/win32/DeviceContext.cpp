/*
 * Draws icons and fills backgrounds on the paint target; a null icon draws nothing and returns
 * FALSE.
 */
#include "DeviceContext.h"

#include "IconData.h"
#include "SystemCalls.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return icon != nullptr && win32::DrawIcon(m_target, x, y, *icon);
}

void CDC::FillBackground(const CRect& rect) {
    win32::FillBackground(m_target, {rect.left, rect.top, rect.Width(), rect.Height()});
}
