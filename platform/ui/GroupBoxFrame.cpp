#include "GroupBoxFrame.h"

#include <QPaintEvent>
#include <QPainter>

GroupBoxFrame::GroupBoxFrame(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupBoxFrame::SetTitle(const QString& title) {
    title_ = title;
    update();
}

QRect GroupBoxFrame::TitleRect() const {
    if (title_.isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    const int indent = metrics.averageCharWidth();
    const int margin = indent / 2;
    return {indent, 0, metrics.horizontalAdvance(title_) + 2 * margin, metrics.height()};
}

void GroupBoxFrame::paintEvent(QPaintEvent* event) {
    // An etched frame whose top edge runs through the middle of the title, as the platform
    // draws a group box.
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = title_.isEmpty() ? 0 : metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    // A repaint inside the frame, of a field the frame holds, leaves the title as it was.
    if (title_.isEmpty() || event->rect().top() >= metrics.height()) return;
    const QRect titleRect = TitleRect();
    painter.fillRect(titleRect, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title_);
}
