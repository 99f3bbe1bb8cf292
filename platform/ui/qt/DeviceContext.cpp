#include "DeviceContext.h"

#include <QPainter>
#include <QWidget>

#include "IconData.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (icon == nullptr) return FALSE;
    icon->icon.paint(m_painter, x, y, kIconSize, kIconSize);
    return TRUE;
}

void CDC::FillBackground(const CRect& rect) {
    m_painter->fillRect(rect.left, rect.top, rect.Width(), rect.Height(),
                        m_window->palette().window());
}
