#include "Paint.h"

#include <QIcon>
#include <QPainter>
#include <QWidget>
#include <map>

#include "QtBridge.h"
#include "Resources.h"
#include "Wnd.h"

struct IconData {
    QIcon icon;
};

namespace {
constexpr int kIconSize = 32;  // the system's large icon, in pixels
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    if (icon == nullptr) return FALSE;
    icon->icon.paint(m_painter, x, y, kIconSize, kIconSize);
    return TRUE;
}

void CDC::FillBackground(const CRect& rect) {
    m_painter->fillRect(rect.left, rect.top, rect.Width(), rect.Height(),
                        m_window->palette().window());
}

CPaintDC::CPaintDC(CWnd* window) : CDC(new QPainter(window->Widget()), window->Widget()) {}

CPaintDC::~CPaintDC() {
    delete m_painter;
}

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}

HICON LoadIconW(UINT id) {
    // Icons are shared for the life of the process, as the system's loaded icons are.
    static auto& loaded = *new std::map<UINT, const IconData*>;
    if (auto found = loaded.find(id); found != loaded.end()) return found->second;
    const IconResource* resource = FindIconResource(id);
    if (resource == nullptr) return nullptr;
    auto* data = new IconData;
    for (const char* image : resource->images) data->icon.addFile(QString::fromUtf8(image));
    loaded.emplace(id, data);
    return data;
}

QIcon ToQIcon(HICON icon) {
    return icon != nullptr ? icon->icon : QIcon();
}
