#pragma once

// Paints a list's cell as Qt's own delegate does, for less. Qt lays a cell's text out four times
// to paint it once, and a whole frame of hundreds of bytes where a column shows a few dozen: a
// cell of text alone under the Fusion style that fits its column is laid out once, as Qt then
// draws it, and a text that goes on in plain ASCII far past its column is given only as much of
// itself as can show and the character after it, which cuts, lays out and paints the same.

#include <QStyledItemDelegate>

class CellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
