#pragma once

// How a live region (LiveRegion.h) speaks through Qt's accessibility.

class QString;
class QWidget;

// Announces text if control is a live region; does nothing otherwise.
void AnnounceIfLiveRegion(QWidget& control, const QString& text);
