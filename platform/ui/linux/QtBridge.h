#pragma once

// Between the layer's handles and Qt's objects; for the layer's own sources and its tests only.

#include <QPixmap>
#include <QString>

#include "Win32Types.h"

class QWidget;
struct NativeWindow;

// The layer's window is a Qt widget.
inline QWidget* ToWidget(NativeWindow* window) {
    return reinterpret_cast<QWidget*>(window);
}
inline NativeWindow* ToNative(QWidget* widget) {
    return reinterpret_cast<NativeWindow*>(widget);
}

QString WidgetText(const QWidget& widget);
void SetWidgetText(QWidget& widget, const QString& text);

// The icon at a size in logical pixels, drawn for the given device pixel ratio.
QPixmap ToQPixmap(HICON icon, int size, qreal devicePixelRatio);
