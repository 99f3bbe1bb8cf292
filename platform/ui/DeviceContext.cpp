/*
 * Forwards drawing to the back end on the context's paint target; a null icon draws nothing and
 * gives FALSE.
 */
#include "DeviceContext.h"

#include "BackEnd.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return icon != nullptr && backend::DrawIcon(m_target, x, y, *icon);
}

void CDC::FillBackground(const CRect& rect) {
    backend::FillBackground(m_target, {rect.left, rect.top, rect.Width(), rect.Height()});
}
