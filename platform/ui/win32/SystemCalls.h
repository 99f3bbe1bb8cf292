#pragma once

// Every call of the layer into Win32, in plain types. <windows.h> defines many of the layer's
// own names as macros or as other types, so only SystemCalls.cpp includes it.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "DialogLayoutEntry.h"
#include "NativeWindow.h"

class DialogWindowHost;
struct IconData;
struct PaintTarget;

namespace win32 {

// The program's dialog template templateId as a window owned by owner. initialize runs while the
// system initialises the dialog, with the window and its controls in place; what it returns is
// what the dialog procedure answers (nonzero: the system focuses the first tab stop). From then
// on every message of the window goes to host, whose default processing is the system's.
NativeWindow* CreateDialogWindow(unsigned templateId, NativeWindow* owner, DialogWindowHost& host,
                                 std::span<const DialogLayoutEntry> layout,
                                 const std::function<int(NativeWindow*)>& initialize);
// Runs the window modally until EndDialogWindow; the owner takes no input meanwhile.
int RunModal(NativeWindow* dialog, NativeWindow* owner);
void EndDialogWindow(NativeWindow* dialog, int result);
// From now on the window delivers nothing to its host, which is going away.
void ReleaseHost(NativeWindow* dialog);
void DestroyWindow(NativeWindow* window);
// Places window centred on owner, within the work area of owner's monitor.
void CenterOnOwner(NativeWindow* window, NativeWindow* owner);
void ShowWindow(NativeWindow* window);
// Dispatches the thread's messages until the program quits.
void RunMessageLoop();
// The thread's single-threaded COM apartment, which the shell's objects in its windows (their
// autocomplete) need; every EnterComApartment that succeeded is matched by a Leave.
bool EnterComApartment();
void LeaveComApartment();

NativeWindow* Control(NativeWindow* dialog, int id);
// The system's default processing of a message for this window.
std::intptr_t DefaultProcessing(NativeWindow* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

int GetText(NativeWindow* window, char16_t* buffer, int capacity);
void SetText(NativeWindow* window, const char16_t* text);
bool IsMinimised(NativeWindow* window);
ControlPlace ClientRect(NativeWindow* window);

int AddComboString(NativeWindow* combo, const char16_t* text);
int SetComboSelection(NativeWindow* combo, int index);

// Appends to the system's own window menu of the window.
bool AppendWindowMenuItem(NativeWindow* window, unsigned flags, std::uintptr_t id,
                          std::u16string_view text);

IconData LoadIconGroup(unsigned id);
int SystemMetric(int index);
bool InitCommonControls(std::uint32_t classes);
void RegisterApplicationRestart();

PaintTarget* BeginPaint(NativeWindow* window);
void EndPaint(PaintTarget* target);
bool DrawIcon(PaintTarget* target, int x, int y, const IconData& icon);
void FillBackground(PaintTarget* target, const ControlPlace& rect);

}  // namespace win32
