#pragma once

// Between the layer's handles and Qt's objects; for the layer's own sources and its tests only.

#include <QIcon>
#include <QString>

#include "Win32Types.h"

class QWidget;

QString WidgetText(const QWidget& widget);
void SetWidgetText(QWidget& widget, const QString& text);

QIcon ToQIcon(HICON icon);
