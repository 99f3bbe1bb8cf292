#include "Icons.h"

#include <QImageReader>
#include <QPixmap>
#include <map>

#include "IconData.h"
#include "QtBridge.h"
#include "Resources.h"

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
    for (const char* image : resource->images) {
        // Each image is one PNG: read by Qt's own reader, without loading and asking every image
        // plug-in whether it knows the file, which cost more than the reading.
        QImageReader reader(QString::fromUtf8(image), "png");
        reader.setAutoDetectImageFormat(false);
        data->icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    loaded.emplace(id, data);
    return data;
}

QIcon ToQIcon(HICON icon) {
    return icon != nullptr ? icon->icon : QIcon();
}
