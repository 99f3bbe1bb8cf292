#include "CellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

// Past the column's width and the ellipsis, so much more of a text that the cut falls on a
// character after the last one shown, and after any it is kerned with.
int CutMargin(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QChar(0x2026)) + 2 * metrics.maxWidth();
}

// How much of the text to lay out in a cell width pixels wide: all of it, unless past a length
// that overflows the cell by the margin it goes on in ASCII alone, whose glyphs all come from
// the cell's own font and so leave the line's height as it is.
qsizetype LaidOutLength(const QString& text, const QFontMetrics& metrics, int width) {
    constexpr qsizetype kFirstTry = 64;
    if (text.size() <= kFirstTry) return text.size();
    const int enough = width + CutMargin(metrics);
    for (qsizetype length = kFirstTry; length < text.size(); length *= 2) {
        if (text[length - 1].isHighSurrogate()) ++length;
        if (metrics.horizontalAdvance(text, static_cast<int>(length)) <= enough) continue;
        const bool asciiAfter = std::all_of(text.begin() + length, text.end(),
                                            [](QChar c) { return c.unicode() < 0x80; });
        return asciiAfter ? length : text.size();
    }
    return text.size();
}

// Whether the cell is text alone, left to right on one line, as the Fusion style paints it: an
// item whose text fills the whole cell, selected or not.
bool TextAlone(const QStyleOptionViewItem& cell, const QStyle& style) {
    constexpr auto kMore = QStyleOptionViewItem::HasCheckIndicator |
                           QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    return qstrcmp(style.metaObject()->className(), "QFusionStyle") == 0 &&
           (cell.features & kMore) == 0 && cell.showDecorationSelected &&
           cell.direction == Qt::LeftToRight && (cell.state & QStyle::State_Editing) == 0 &&
           cell.icon.isNull() && !cell.text.isEmpty() && !cell.text.contains(QChar::LineSeparator);
}

// Paints a cell of text alone step by step as Qt's common style paints an item (its background,
// its text placed in the cell as there, its focus frame), the text laid out once; false, having
// painted nothing, for a text its column cuts, which Qt then paints.
bool PaintTextAlone(QPainter& painter, const QStyleOptionViewItem& cell, const QStyle& style) {
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > textRect.width()) return false;
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                             layout.boundingRect().size().toSize(), textRect);
    if (line.height() + placed.top() <= textRect.top()) return false;  // above the cell

    painter.save();
    painter.setClipRegion(painter.hasClipping() ? painter.clipRegion() & cell.rect
                                                : QRegion(cell.rect));
    style.proxy()->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, &painter, cell.widget);
    const bool enabled = (cell.state & QStyle::State_Enabled) != 0;
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && (cell.state & QStyle::State_Active) == 0) {
        group = QPalette::Inactive;
    }
    painter.setPen(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(&painter, QPointF(textRect.x(), placed.top()));
    if ((cell.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(cell);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            cell.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                               selected ? QPalette::Highlight : QPalette::Window);
        style.proxy()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, cell.widget);
    }
    painter.restore();
    return true;
}

}  // namespace

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.truncate(LaidOutLength(cell.text, cell.fontMetrics, cell.rect.width()));
    const QStyle& style = cell.widget != nullptr ? *cell.widget->style() : *QApplication::style();
    if (TextAlone(cell, style) && PaintTextAlone(*painter, cell, style)) return;
    style.drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}
