#pragma once

// What only a back end can do for its tests, in plain types (tests/support/<platform>/
// BackEndInput.cpp): the input a person gives, and waiting for a window or an event.

#include <functional>
#include <string>
#include <string_view>

struct NativeWindow;

namespace back_end_input {

// Replaces the field's text by typing into it: select all, erase, type each character.
void Type(NativeWindow* field, std::u16string_view text);
// Presses Ctrl (and Shift when shift) with the letter key, an uppercase ASCII letter, in the
// control, which has the focus first.
void PressWithControl(NativeWindow* control, char16_t letter, bool shift);
// Waits until the window shows and is active; false when it never does.
bool WaitUntilActive(NativeWindow* window);
// When the system's dialog for naming a file to save next shows: types path as the file's name
// and saves, or cancels the dialog when path is empty.
void AnswerSaveDialog(std::u16string path);
// The clipboard's text as a paste would take it.
std::u16string ClipboardText();
// Runs the event loop until done is true, for at most ten seconds; done then.
bool RunEventsUntil(const std::function<bool()>& done);

}  // namespace back_end_input
