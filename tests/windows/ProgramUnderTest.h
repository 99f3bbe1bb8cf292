#pragma once

// One of the Windows builds, started as its own process, and its master window; the process is
// ended when the object goes. Without <windows.h>, so that tests that also read the resource
// tables can use it.

#include <string>

struct HWND__;
using HWND = HWND__*;

class ProgramUnderTest {
public:
    // Starts exe and waits (bounded) for its visible top-level window with this caption, or that
    // of the program it starts (a launcher's).
    ProgramUnderTest(const std::wstring& exe, const std::wstring& caption);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    HWND Window() const { return window_; }
    // Waits (bounded) for another visible top-level window of the program with this caption.
    HWND WaitForWindow(const std::wstring& caption) const;

    std::wstring Text(int id) const;
    void Type(int id, const std::wstring& text) const;
    void Click(int id) const;

private:
    void* process_ = nullptr;
    void* thread_ = nullptr;
    unsigned long processId_ = 0;
    HWND window_ = nullptr;
};

std::wstring WindowText(HWND window);
