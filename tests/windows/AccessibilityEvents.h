#pragma once

// The system's accessibility events of another process, heard out of context as a screen reader
// hears them. Without <windows.h>, so that tests that read the control IDs can use it.

#include <vector>

struct HWND__;
using HWND = HWND__*;

class AccessibilityEvents {
public:
    // Hears the value and live-region changes of the window's process from now on.
    explicit AccessibilityEvents(HWND window);
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // Takes in what has come, until count live-region changes have been heard in all (bounded).
    void WaitForLiveRegionChanges(int count);
    // The live-region changes heard so far: of window, or of any window.
    int LiveRegionChanges(HWND window) const;
    int LiveRegionChanges() const;

private:
    void* hook_ = nullptr;
};

// The control of the dialog with this ID.
HWND ControlOf(HWND dialog, int id);
// The control that has the focus in the window's thread.
HWND FocusOf(HWND window);
// The space bar pressed and let go on the control, through its program's message loop.
void PressSpace(HWND control);
