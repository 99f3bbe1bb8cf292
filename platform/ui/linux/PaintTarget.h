#pragma once

// A Qt painter on a window, for the layer's device contexts.

#include <QPainter>
#include <QWidget>

struct PaintTarget {
    explicit PaintTarget(QWidget* window) : painter(window), window(window) {}

    QPainter painter;
    const QWidget* window;
};
