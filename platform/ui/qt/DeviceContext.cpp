/*
 * Draws through the painter of the PaintTarget behind m_target, which has to exist for as long as
 * the context is drawn on.
 */
#include "DeviceContext.h"

#include "IconData.h"
#include "PaintTarget.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (icon == nullptr) return FALSE;
    icon->icon.paint(&m_target->painter, x, y, kIconSize, kIconSize);
    return TRUE;
}

void CDC::FillBackground(const CRect& rect) {
    m_target->painter.fillRect(rect.left, rect.top, rect.Width(), rect.Height(),
                               m_target->window->palette().window());
}
