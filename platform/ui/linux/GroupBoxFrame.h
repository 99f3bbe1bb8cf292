#pragma once

// A group box: a titled frame drawn behind the controls it surrounds. The controls are its
// siblings, never its children, and mouse events pass through it to the dialog.

#include <QWidget>

class GroupBoxFrame final : public QWidget {
    Q_OBJECT

public:
    GroupBoxFrame(const QString& title, QWidget* parent);

    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    // Where the title stands on the top edge, with its margins; empty without a title.
    QRect TitleRect() const;
    // Where the frame's top line runs, in the frame's own coordinates.
    int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};
