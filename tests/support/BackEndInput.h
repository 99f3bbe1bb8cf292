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
// A key a list takes, pressed and released on the control with the focus given to it.
enum class Key { Up, Down, Home, End, PageUp, PageDown, A, C };
enum class Held { None, Shift, Control, ControlShift };
void Press(NativeWindow* control, Key key, Held held = Held::None);
// The clipboard's text, its line ends as the platform writes them.
std::u16string ClipboardText();
// Waits until the window shows and is active; false when it never does.
bool WaitUntilActive(NativeWindow* window);
// When the system's dialog for naming a file to save next shows: types path as the file's name
// and saves, or cancels the dialog when path is empty.
void AnswerSaveDialog(std::u16string path);
// Runs the event loop until done is true, for at most ten seconds; done then.
bool RunEventsUntil(const std::function<bool()>& done);

}  // namespace back_end_input
