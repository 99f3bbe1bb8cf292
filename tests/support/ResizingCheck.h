#pragma once

// The resizing record seen through a real window: larger than the first size, the controls
// named grow by exactly the gain and nothing else moves; smaller, every control keeps its place.

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <vector>

#include "platform/ui/linux/DialogWindow.h"

inline std::vector<QRect> ControlPlaces(const DialogWindow& window) {
    std::vector<QRect> places;
    for (std::size_t i = 0; i < window.ControlCount(); ++i) {
        places.push_back(window.ControlAt(i)->geometry());
    }
    return places;
}

inline void CheckResizing(DialogWindow& window, const std::vector<int>& growingIds) {
    const QSize first = window.size();
    const std::vector<QRect> templatePlaces = ControlPlaces(window);
    const QSize gain(100, 60);
    std::vector<QRect> grown = templatePlaces;
    for (std::size_t i = 0; i < grown.size(); ++i) {
        if (std::ranges::count(growingIds, window.ControlId(window.ControlAt(i))) != 0) {
            grown[i].setSize(grown[i].size() + gain);
        }
    }
    window.resize(first + gain);
    EXPECT_EQ(ControlPlaces(window), grown);
    window.resize(first - QSize(40, 30));
    EXPECT_EQ(ControlPlaces(window), templatePlaces);
}
