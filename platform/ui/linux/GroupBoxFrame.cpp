#include "GroupBoxFrame.h"

#include <QPaintEvent>
#include <QPainter>

GroupBoxFrame::GroupBoxFrame(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(title);
}

void GroupBoxFrame::SetTitle(const QString& title) {
    title_ = title;
    setAccessibleName(title);
    update();
}

QRect GroupBoxFrame::TitleRect() const {
    if (title_.isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    const int indent = metrics.averageCharWidth();
    const int margin = indent / 2;
    return {indent, 0, metrics.horizontalAdvance(title_) + 2 * margin, metrics.height()};
}

int GroupBoxFrame::FrameTop() const {
    return fontMetrics().height() / 2;
}

void GroupBoxFrame::paintEvent(QPaintEvent* event) {
    // An etched frame whose top edge runs half a line down, through the middle of the title if
    // there is one, as the platform draws a group box.
    QPainter painter(this);
    const int top = FrameTop();
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    // A repaint inside the frame, of a field the frame holds, leaves the title as it was.
    if (title_.isEmpty() || event->rect().top() >= fontMetrics().height()) return;
    const QRect titleRect = TitleRect();
    painter.fillRect(titleRect, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title_);
}
