#pragma once

// What an icon handle points to; for the layer's own sources.

#include <QIcon>

inline constexpr int kIconSize = 32;  // the system's large icon, in pixels

struct IconData {
    QIcon icon;
};
