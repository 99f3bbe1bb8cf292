#pragma once

// Drives a dialog through its controls as a person would: type into a field, click a button,
// press a key, read what a field shows.

#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>

#include "platform/ui/Dialog.h"

class DialogWindow;

// The Qt window of a dialog, for what only Qt shows (popups, focus, geometry); null while the
// dialog has none.
DialogWindow* WindowOf(const CWnd& dialog);

class DialogDriver {
public:
    explicit DialogDriver(CDialog& dialog) : dialog_(dialog) {}

    QWidget* Control(int id) const;
    QString Text(int id) const;
    // Replaces the field's text by typing: select all, erase, type.
    void Type(int id, const QString& text) const;
    void Click(int id) const;
    // To the open popup, else to the focused control.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    int FocusedControlId() const;

private:
    CDialog& dialog_;
};

// The popup menu, modal dialog or active window now on top, or null.
QWidget* ActiveModal();

// Once a window that matches is the active modal dialog or popup, acts on it; polls the event
// loop for it, so it serves windows that open inside a blocking call made after this one.
void WhenActive(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act);

bool IsDialogTitled(QWidget* window, const QString& title);

// Lets test failures show texts as texts.
void PrintTo(const QString& text, std::ostream* os);
