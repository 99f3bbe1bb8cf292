#include <QImageReader>
#include <QPixmap>
#include <cmath>

#include "BackEnd.h"
#include "IconData.h"
#include "QtBridge.h"
#include "Resources.h"

namespace {
// Where the build puts the icons' images among the program's Qt resources (icons.qrc.in).
const QString kIconFolder = QStringLiteral(":/icons/");

// Each image is one PNG: read by Qt's own reader, without loading and asking every image plug-in
// whether it knows the file, which cost more than the reading.
void ReadAsPng(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

int PngWidth(const QString& image) {
    QImageReader reader(image);
    ReadAsPng(reader);
    return reader.size().width();
}

QImage ReadPng(const QString& image) {
    QImageReader reader(image);
    ReadAsPng(reader);
    return reader.read();
}

// The group's image for a size: the smallest as large, else the largest; only its header is read.
QString ImageFor(const IconData& icon, int pixels) {
    QString chosen;
    int chosenSize = 0;
    for (const QString& image : icon.images) {
        const int size = PngWidth(image);
        const bool better =
            chosen.isEmpty() ||
            (chosenSize < pixels ? size > chosenSize : size >= pixels && size < chosenSize);
        if (better) {
            chosen = image;
            chosenSize = size;
        }
    }
    return chosen;
}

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
        data->images.push_back(kIconFolder + QString::fromUtf8(image));
    }
    return data;
}

}  // namespace backend

QPixmap ToQPixmap(HICON icon, int size, qreal devicePixelRatio) {
    if (icon == nullptr) return QPixmap();
    const int pixels = static_cast<int>(std::lround(size * devicePixelRatio));
    auto [found, added] = icon->shown.try_emplace(pixels);
    if (added) {
        QImage image = ReadPng(ImageFor(*icon, pixels));
        if (image.width() != pixels) {
            image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        found->second = QPixmap::fromImage(std::move(image));
        found->second.setDevicePixelRatio(devicePixelRatio);
    }
    return found->second;
}
