#pragma once

// What an icon handle points to; for the layer's own sources.

#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

inline constexpr int kIconSize = 32;  // the system's large icon, in pixels

// An icon group's images, each decoded only once a size is shown that it serves.
struct IconData {
    std::vector<QString> images;           // PNG files among the program's Qt resources
    mutable std::map<int, QPixmap> shown;  // by the size in device pixels
};
