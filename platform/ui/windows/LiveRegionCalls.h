#pragma once

// How a live region (LiveRegion.h) speaks through Windows' accessibility, in plain types: only
// LiveRegionCalls.cpp includes <windows.h>.

struct HWND__;

namespace win32 {

// Marks the control as a polite live region, for the accessibility clients that ask.
void MarkLiveRegion(HWND__* control);

// After the control's text was set to text: announces it if the control is a live region.
void AnnounceIfLiveRegion(HWND__* control, const char16_t* text);

}  // namespace win32
