#include <QImageReader>
#include <QPixmap>

#include "BackEnd.h"
#include "IconData.h"
#include "QtBridge.h"
#include "Resources.h"

namespace {
// Where the build puts the icons' images among the program's Qt resources (icons.qrc.in).
const QString kIconFolder = QStringLiteral(":/icons/");
}  // namespace

namespace backend {

int SystemMetric(int index) {
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}

const IconData* LoadIconGroup(unsigned id) {
    const IconResource* resource = FindIconResource(id);
    if (resource == nullptr) return nullptr;
    auto* data = new IconData;
    for (const char* image : resource->images) {
        // Each image is one PNG: read by Qt's own reader, without loading and asking every image
        // plug-in whether it knows the file, which cost more than the reading.
        QImageReader reader(kIconFolder + QString::fromUtf8(image), "png");
        reader.setAutoDetectImageFormat(false);
        data->icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return data;
}

}  // namespace backend

QIcon ToQIcon(HICON icon) {
    return icon != nullptr ? icon->icon : QIcon();
}
