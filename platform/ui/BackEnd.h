#pragma once

// What a back end of the window layer provides, in plain types (no header here with the layer's
// Win32-shaped names, which the system's own headers define otherwise): everything the layer's
// classes (CWnd, CDialog, CComboBox, CMenu, CDC, the icons, the entry) need of a window system, and
// nothing else. The classes are written once against this list; each back end (linux/ and
// windows/) implements all of it in its own folder, and no other file of the layer sees
// the window system.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "AutoCompleteSource.h"
#include "DialogLayoutEntry.h"

class DialogWindowHost;
struct IconData;      // the back end's icon of one group, all sizes
struct NativeWindow;  // the back end's window or control; opaque above it
struct PaintTarget;   // what the back end paints a window with

namespace backend {

// The program: sets up the window system (or says why it cannot, and returns nonzero at once),
// runs start, and while it returned true dispatches events until the program quits; returns
// finish's exit code.
int RunProgram(int argc, char* argv[], const std::function<bool()>& start,
               const std::function<int()>& finish);
// The system's common controls of these classes; true when they are ready.
bool InitCommonControls(std::uint32_t classes);
// Asks the system to start the program again, without arguments, after an update or a crash.
void RegisterApplicationRestart();

// A dialog window from the program's dialog template templateId, owned by owner (may be null).
// initialize runs once the window and its controls are in place, before it shows; when it returns
// true the first tab stop takes the focus. From then on every message of the window goes to host,
// until ReleaseHost. A modal window blocks every other while it shows, and shows in RunModal; any
// other shows at once when its template says WS_VISIBLE. Null when there is no window.
NativeWindow* CreateDialogWindow(unsigned templateId, NativeWindow* owner, DialogWindowHost& host,
                                 bool modal, const std::function<bool(NativeWindow*)>& initialize);
// Shows the dialog and runs it until EndDialog; the owner takes no input meanwhile. Returns the
// result given to EndDialog.
int RunModal(NativeWindow* dialog, NativeWindow* owner);
void EndDialog(NativeWindow* dialog, int result);
// From now on the window delivers nothing to its host, which is going away.
void ReleaseHost(NativeWindow* dialog);
void DestroyWindow(NativeWindow* window);
// The window's place on the screen, its frame included; a window not shown yet is given the
// frame its owner has.
ControlPlace WindowFrame(NativeWindow* window);
// Moves the window's frame to frame's place and size.
void MoveWindowFrame(NativeWindow* window, const ControlPlace& frame);
// The window that owns this one; null when none does.
NativeWindow* OwnerOf(NativeWindow* window);
// The work area of the screen the window is on: the screen less its task bars and panels.
ControlPlace WorkAreaOf(NativeWindow* window);
// Shows or hides a window; a window shown comes forward and takes the input.
void ShowWindow(NativeWindow* window, bool shown);
bool IsVisible(NativeWindow* window);
// A dialog's timer: WM_TIMER with id to its host every elapse milliseconds, until KillTimer; false
// when the window cannot have one.
bool SetTimer(NativeWindow* dialog, std::uintptr_t id, unsigned elapse);
bool KillTimer(NativeWindow* dialog, std::uintptr_t id);
// Appends an item (MF_ flags, command id, text) to the window's menu.
bool AppendWindowMenuItem(NativeWindow* window, unsigned flags, std::uintptr_t id,
                          std::u16string_view text);

// The dialog's control with this ID; null when it has none.
NativeWindow* Control(NativeWindow* dialog, int id);
// Copies at most capacity - 1 characters and the terminator; returns the characters copied.
int GetText(NativeWindow* window, char16_t* buffer, int capacity);
void SetText(NativeWindow* window, const char16_t* text);
// Adds lines (separated by "\r\n") at the end of a text of many lines and drops its first lines
// beyond keptLines.
void AppendLines(NativeWindow* edit, std::u16string_view lines, int keptLines);
// Makes the control a live region (LiveRegion.h): from now on each text it is given is announced
// to assistive technology.
void MarkLiveRegion(NativeWindow* control);
// After the control's text was set to text: announces it if the control is a live region.
void AnnounceIfLiveRegion(NativeWindow* control, const char16_t* text);
// Clicks a push button as the mouse would: the dialog gets its BN_CLICKED command.
void Click(NativeWindow* button);
bool IsMinimised(NativeWindow* window);
// The client area's size (x and y are 0).
ControlPlace ClientRect(NativeWindow* window);
// Adds text at the end of a drop-down box's list: its index, or -1.
int AddComboString(NativeWindow* combo, const char16_t* text);
// Selects item index of a drop-down box, its text into the edit part: index, or -1.
int SetComboSelection(NativeWindow* combo, int index);
// The drop-down box's item selected; -1 when none is.
int ComboSelection(NativeWindow* combo);
// Gives an edit the completion list of source; false when the window is no edit.
bool AttachAutoComplete(NativeWindow* edit, AutoCompleteSource source);

// A report-view list (ListCtrl.h): columns with headings, rows of cells in column order. A width
// is in pixels; kListFitContents fits a column to its cells, kListFitHeading to its cells and
// heading.
inline constexpr int kListFitContents = -1;
inline constexpr int kListFitHeading = -2;
using ListCells = std::vector<std::u16string>;
// Returns the column's index, or -1.
int InsertListColumn(NativeWindow* list, int index, std::u16string_view heading, int width);
bool DeleteListColumn(NativeWindow* list, int index);
bool SetListColumnHeading(NativeWindow* list, int index, std::u16string_view heading);
bool SetListColumnWidth(NativeWindow* list, int index, int width);
int ListColumnCount(NativeWindow* list);
// How wide text is in pixels in the list's font.
int ListStringWidth(NativeWindow* list, std::u16string_view text);
std::u16string ListColumnHeading(NativeWindow* list, int index);
// Adds rows at the end and, with keptRows above 0, drops the first rows beyond it.
void AppendListRows(NativeWindow* list, std::span<const ListCells> rows, int keptRows);
// Replaces every row, none selected, the first in view.
void SetListRows(NativeWindow* list, std::span<const ListCells> rows);
int ListRowCount(NativeWindow* list);
std::u16string ListCellText(NativeWindow* list, int row, int column);
// Gives one cell of a row the list holds a new text; false when it holds no such row or column.
bool SetListCellText(NativeWindow* list, int row, int column, std::u16string_view text);
// The row with the keyboard focus; -1 when none has it.
int ListCurrentRow(NativeWindow* list);
// Scrolls row into view; with makeCurrent it also becomes the current row, the one selected.
void ShowListRow(NativeWindow* list, int row, bool makeCurrent);
// The rows selected, first to last.
std::vector<int> SelectedListRows(NativeWindow* list);
// Lines a copy of the list's rows starts with (ListCopyText).
void SetListCopyPreamble(NativeWindow* list, std::u16string_view lines);

// The system's default processing of a message for the window: system commands (SC_CLOSE comes
// back as WM_CLOSE to the host), WM_SETICON with the layer's icon, painting.
std::intptr_t DefaultProcessing(NativeWindow* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

// The icon group id of the program's resources, all its sizes; null when there is none.
const IconData* LoadIconGroup(unsigned id);
int SystemMetric(int index);

// What the system's dialog for naming a file to save asks: the name it proposes, the kinds of
// file it offers (a name and its patterns, "*.c;*.h"), the extension a name typed without one
// gets, and whether it asks before it lets an existing file be replaced.
struct SaveFileQuestion {
    std::u16string fileName;
    std::vector<std::pair<std::u16string, std::u16string>> filters;
    std::u16string defaultExtension;
    bool askBeforeReplacing;
};
// Asks modally to owner; the path named, or empty when the user cancelled. Nothing of the
// question or the answer is kept anywhere.
std::u16string SaveFileName(NativeWindow* owner, const SaveFileQuestion& question);

// From now on the letter key (an uppercase ASCII letter), pressed with Ctrl, and with Shift when
// shift, while control has the focus, clicks button as the mouse would; false when it cannot.
bool AddKeyClick(NativeWindow* control, char16_t letter, bool shift, NativeWindow* button);

// Puts text on the clipboard, as the system's Unicode text with the system's line ends (text's
// lines end in "\n"), for owner; false when it cannot.
bool CopyToClipboard(NativeWindow* owner, std::u16string_view text);

// Painting a window during its WM_PAINT.
PaintTarget* BeginPaint(NativeWindow* window);
void EndPaint(PaintTarget* target);
bool DrawIcon(PaintTarget* target, int x, int y, const IconData& icon);
// Fills rect with the dialog's background.
void FillBackground(PaintTarget* target, const ControlPlace& rect);

}  // namespace backend
