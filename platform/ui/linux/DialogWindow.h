#pragma once

// The Qt window behind a dialog: builds the template's controls, stacks them as the platform
// stacks dialog controls, applies the template's resizing record, and turns Qt's events into
// messages for its host, with the platform's dialog keys and window menu.

#include <QBasicTimer>
#include <QDialog>
#include <cstdint>
#include <map>
#include <vector>

class QScrollBar;

#include "DialogWindowHost.h"
#include "Resources.h"

class DialogWindow final : public QDialog {
    Q_OBJECT

public:
    DialogWindow(DialogWindowHost& host, const DialogTemplate& dialogTemplate, QWidget* parent);

    QWidget* Control(int id) const;
    // The control of the template's row `index`; labels and frames share one ID.
    QWidget* ControlAt(std::size_t index) const { return controls_.at(index).widget; }
    std::size_t ControlCount() const { return controls_.size(); }
    int ControlId(const QWidget* control) const;
    const std::vector<QWidget*>& TabStops() const { return tabStops_; }
    void FocusFirstTabStop();
    // The window menu: the standard items, then what was appended.
    void AppendWindowMenuItem(UINT flags, UINT id, const QString& text);
    void OpenWindowMenu(const QPoint& globalPosition);
    // What the window menu's standard items do: SC_CLOSE asks the host through WM_CLOSE.
    void RunSystemCommand(UINT command);
    // What a screen reader meets, in order: the controls in template order, titled frames among
    // them, then the scroll bars while they show.
    std::vector<QWidget*> ReadingOrder() const;
    QScrollBar* HorizontalScrollBar() const { return horizontalBar_; }
    QScrollBar* VerticalScrollBar() const { return verticalBar_; }

    // The size the resizing record measures changes from: the client size now.
    void TakeFirstSize() { firstSize_ = size(); }

    // While shown, the window blocks every other; an application window of its own blocks none.
    void MakeModal();
    // Shows the window and runs until it is done; returns its result.
    int RunModal();

    // From now on the window delivers nothing to its host, which is going away.
    void ReleaseHost() { host_ = nullptr; }

    // The host's timers: each expiry delivers WM_TIMER with the timer's ID.
    void StartTimer(std::uintptr_t id, int milliseconds);
    bool StopTimer(std::uintptr_t id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct MenuItem {
        UINT flags;
        UINT id;
        QString text;
    };

    struct PlacedControl {
        int id;
        QWidget* widget;
        QRect templatePlace;  // in pixels, as created
        DialogLayoutEntry layout;
    };

    void Send(UINT message, WPARAM wParam = 0);
    void SendCommand(int id, UINT code = BN_CLICKED);
    int FocusedTabStop() const;
    void StackControls();
    void PlaceControls();
    void FitIntoScreen();
    void OpenContextMenuOfFocus();
    void ScrollIntoView(const QWidget* control);
    // Whether the window's state lets a window-menu command do anything.
    bool SystemCommandAvailable(UINT command) const;

    DialogWindowHost* host_;
    std::map<std::uintptr_t, QBasicTimer> timers_;
    const bool applicationWindow_;
    std::vector<PlacedControl> controls_;
    std::vector<QWidget*> tabStops_;
    std::vector<MenuItem> windowMenu_;
    QSize firstSize_;
    // Below the first size these reach every control at its template place.
    QScrollBar* horizontalBar_;
    QScrollBar* verticalBar_;
    bool fittedIntoScreen_ = false;
};
