#pragma once

// The Qt window behind a CDialog: builds the template's controls and turns Qt's events into the
// dialog's messages, with the platform's dialog keys and window menu.

#include <QDialog>
#include <utility>
#include <vector>

#include "Resources.h"

class CDialog;

class DialogWindow final : public QDialog {
    Q_OBJECT

public:
    DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);

    QWidget* Control(int id) const;
    int ControlId(const QWidget* control) const;
    const std::vector<QWidget*>& TabStops() const { return tabStops_; }
    void FocusFirstTabStop();
    void OpenWindowMenu(const QPoint& globalPosition);
    // From now on the window delivers nothing to the dialog object, which is going away.
    void ReleaseOwner() { owner_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Send(UINT message, WPARAM wParam = 0);
    void SendCommand(int id);
    int FocusedTabStop() const;

    CDialog* owner_;
    std::vector<std::pair<int, QWidget*>> controls_;
    std::vector<QWidget*> tabStops_;
};
