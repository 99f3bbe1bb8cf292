// The Win32 back end's report-view lists, for the layer's CListCtrl: the system's own list view,
// which a screen reader reads row by row and cell by cell. The list view takes the keys of a
// list itself; Ctrl+A and Ctrl+C, which it leaves to its program, are taken here.

#include "BackEnd.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs <windows.h> before it
// clang-format on

#include <algorithm>

#include "ListCopyText.h"

namespace {

HWND Hwnd(NativeWindow* window) {
    return reinterpret_cast<HWND>(window);
}

// List view structures take a writable pointer even for text they only read, so callers pass a
// string of their own that lives until the message returns.
wchar_t* Wide(std::u16string& text) {
    return reinterpret_cast<wchar_t*>(text.data());
}

// What the layer keeps of a list beside the list view's own items.
struct ListState {
    // Empty until SetListCopyPreamble sets it; each copy hands it to ListCopyText.
    std::u16string copyPreamble;
};

// The procedure and this id together identify the subclass, so setting and removing it must use
// the same pair.
constexpr UINT_PTR kSubclassId = 1;
// The window property that holds a list's state.
constexpr wchar_t kStateProperty[] = L"LayerListState";
// More than a heading ever holds.
constexpr int kHeadingCapacity = 256;

// The high bit of the key state means held, and it is the sign bit of the returned SHORT.
bool ControlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

// Index -1 applies the state to every row in one message; the mask leaves the focused row as it
// was.
void SelectAll(HWND list) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
}

// The copy as the clipboard's Unicode text.
void CopySelection(HWND list, const ListState& state) {
    const std::u16string text =
        ListCopyText(reinterpret_cast<NativeWindow*>(list), state.copyPreamble);
    // The clipboard's text ends at a null, which needs room too: 5 characters take (5 + 1) * 2 =
    // 12 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    // SetClipboardData requires memory allocated as movable.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return;
    if (void* place = GlobalLock(memory)) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<char16_t*>(place));
        GlobalUnlock(memory);
    }
    if (OpenClipboard(list)) {
        EmptyClipboard();
        // Once the clipboard accepts the memory the system owns it; clearing the pointer keeps the
        // GlobalFree below for the cases where it was refused or the clipboard did not open.
        if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) memory = nullptr;
        CloseClipboard();
    }
    if (memory != nullptr) GlobalFree(memory);
}

// Sees the list's messages before the list view does; data is the ListState that StateOf gave to
// SetWindowSubclass. Returning 0 keeps a message from the list view, and whatever leaves the
// switch goes on to it.
LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR /*id*/, DWORD_PTR data) {
    auto* state = reinterpret_cast<ListState*>(data);
    switch (message) {
        case WM_KEYDOWN:
            if (ControlHeld() && wParam == 'A') {
                SelectAll(list);
                return 0;
            }
            if (ControlHeld() && wParam == 'C') {
                CopySelection(list, *state);
                return 0;
            }
            break;
        case WM_CHAR:
            // The characters Ctrl+A and Ctrl+C make would start the list's search for a row.
            if (wParam == 0x01 || wParam == 0x03) return 0;
            break;
        // The last message a window gets, so the state is freed here; subclass and property go
        // first, so that neither is left pointing to it.
        case WM_NCDESTROY:
            RemoveWindowSubclass(list, &ListProcedure, kSubclassId);
            RemovePropW(list, kStateProperty);
            delete state;
            break;
        default:
            break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// The list's state, set up on first use: whole rows selected, painting without flicker, a
// cut cell's whole text as its tooltip, and the keys above.
ListState* StateOf(HWND list) {
    if (auto* state = static_cast<ListState*>(GetPropW(list, kStateProperty))) return state;
    const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP;
    // The first value is the mask of styles to change, so extended styles set elsewhere stay.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    auto* state = new ListState;
    if (!SetPropW(list, kStateProperty, state)) {
        delete state;
        return nullptr;
    }
    // The property is set before the subclass, so a failure here takes it back; otherwise the next
    // call would find a deleted state.
    if (!SetWindowSubclass(list, &ListProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(state))) {
        RemovePropW(list, kStateProperty);
        delete state;
        return nullptr;
    }
    return state;
}

int RowCount(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

void SetCell(HWND list, int row, int column, const std::u16string& text) {
    std::u16string cell = text;
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = Wide(cell);
    SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

// Adds rows at the end. The first cell makes the item and the others are set as its subitems; a
// row without cells still becomes an item, with empty text.
void AddRows(HWND list, std::span<const backend::ListCells> rows) {
    for (const backend::ListCells& cells : rows) {
        std::u16string first = cells.empty() ? std::u16string() : cells.front();
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = RowCount(list);
        item.pszText = Wide(first);
        // The index the row really got is used for its other cells, since a list with a sorting
        // style may place it elsewhere than asked.
        const int row = static_cast<int>(
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        if (row < 0) return;
        for (std::size_t column = 1; column < cells.size(); ++column) {
            SetCell(list, row, static_cast<int>(column), cells[column]);
        }
    }
}

// Changes the list's rows without painting each step.
template <typename Change>
void Unpainted(HWND list, Change change) {
    // Turning redraw back on does not repaint what changed meanwhile, hence the invalidation at
    // the end. The change runs before this returns, so it may capture locals by reference.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    change();
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

namespace backend {

// Returns the new column's index, or -1 on failure.
int InsertListColumn(NativeWindow* list, int index, std::u16string_view heading, int width) {
    const HWND view = Hwnd(list);
    if (StateOf(view) == nullptr || index < 0) return -1;
    std::u16string text(heading);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    column.fmt = LVCFMT_LEFT;
    // A negative width is a request to fit, not a size: for -1 the column is inserted with width
    // 0, then SetListColumnWidth gets the -1 once the column exists.
    column.cx = std::max(width, 0);
    column.pszText = Wide(text);
    const int inserted = static_cast<int>(
        SendMessageW(view, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column)));
    if (inserted >= 0 && width < 0) SetListColumnWidth(list, inserted, width);
    return inserted;
}

bool DeleteListColumn(NativeWindow* list, int index) {
    return SendMessageW(Hwnd(list), LVM_DELETECOLUMN, index, 0) != FALSE;
}

bool SetListColumnHeading(NativeWindow* list, int index, std::u16string_view heading) {
    std::u16string text(heading);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = Wide(text);
    return SendMessageW(Hwnd(list), LVM_SETCOLUMNW, index, reinterpret_cast<LPARAM>(&column)) !=
           FALSE;
}

bool SetListColumnWidth(NativeWindow* list, int index, int width) {
    // The system's own LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER are the layer's fits.
    return SendMessageW(Hwnd(list), LVM_SETCOLUMNWIDTH, index, MAKELPARAM(width, 0)) != FALSE;
}

// The header control holds the columns; a list that has no header counts as 0.
int ListColumnCount(NativeWindow* list) {
    const auto header = reinterpret_cast<HWND>(SendMessageW(Hwnd(list), LVM_GETHEADER, 0, 0));
    return header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int ListStringWidth(NativeWindow* list, std::u16string_view text) {
    // A string view need not end in a null, which the message relies on to find the end of the
    // text.
    std::u16string terminated(text);
    return static_cast<int>(SendMessageW(Hwnd(list), LVM_GETSTRINGWIDTHW, 0,
                                         reinterpret_cast<LPARAM>(Wide(terminated))));
}

std::u16string ListColumnHeading(NativeWindow* list, int index) {
    std::u16string text(kHeadingCapacity, u'\0');
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = Wide(text);
    column.cchTextMax = kHeadingCapacity;
    if (SendMessageW(Hwnd(list), LVM_GETCOLUMNW, index, reinterpret_cast<LPARAM>(&column)) ==
        FALSE) {
        return {};
    }
    // The buffer has its full capacity until cut at the first null; a heading longer than 255
    // characters comes back shortened.
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return text;
}

// Appends rows, dropping the oldest from the top so that at most keptRows remain; zero or less
// sets no limit.
void AppendListRows(NativeWindow* list, std::span<const ListCells> rows, int keptRows) {
    const HWND view = Hwnd(list);
    if (StateOf(view) == nullptr) return;
    const std::size_t kept = keptRows > 0 ? static_cast<std::size_t>(keptRows) : rows.size();
    // Of more rows than are kept, only the last ever show.
    if (keptRows > 0 && rows.size() > kept) rows = rows.last(kept);
    Unpainted(view, [&] {
        if (keptRows > 0) {
            // With 8 rows in the list, 5 new and 10 kept, the surplus is 3. Room is made before
            // adding, and index 0 is deleted each time because the remaining rows move up.
            for (int surplus = RowCount(view) + static_cast<int>(rows.size()) - keptRows;
                 surplus > 0; --surplus) {
                SendMessageW(view, LVM_DELETEITEM, 0, 0);
            }
        }
        AddRows(view, rows);
    });
}

void SetListRows(NativeWindow* list, std::span<const ListCells> rows) {
    const HWND view = Hwnd(list);
    if (StateOf(view) == nullptr) return;
    Unpainted(view, [&] {
        SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
        AddRows(view, rows);
    });
    // A refilled list starts at its top, wherever the old rows were scrolled to.
    if (!rows.empty()) SendMessageW(view, LVM_ENSUREVISIBLE, 0, FALSE);
}

int ListRowCount(NativeWindow* list) {
    return RowCount(Hwnd(list));
}

std::u16string ListCellText(NativeWindow* list, int row, int column) {
    // The list view copies at most the buffer; a cell that fills it may hold more.
    for (std::size_t capacity = 256;; capacity *= 4) {
        std::u16string text(capacity, u'\0');
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = Wide(text);
        item.cchTextMax = static_cast<int>(capacity);
        const auto length = static_cast<std::size_t>(
            SendMessageW(Hwnd(list), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
        // The length excludes the null, so a cut text reports capacity - 1. A cell of exactly 255
        // characters looks the same at 256, and is read again with 1024 to be sure.
        if (length + 1 < capacity) {
            text.resize(length);
            return text;
        }
    }
}

bool SetListCellText(NativeWindow* list, int row, int column, std::u16string_view text) {
    const HWND view = Hwnd(list);
    // Column 0 is the item's own text and may be set like the rest; a row or column outside the
    // list changes nothing.
    if (row < 0 || row >= RowCount(view) || column < 0 || column >= ListColumnCount(list)) {
        return false;
    }
    SetCell(view, row, column, std::u16string(text));
    return true;
}

int ListCurrentRow(NativeWindow* list) {
    // The search begins after the given index, so -1 includes row 0; the answer is -1 when no row
    // has the focus.
    return static_cast<int>(
        SendMessageW(Hwnd(list), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void ShowListRow(NativeWindow* list, int row, bool makeCurrent) {
    const HWND view = Hwnd(list);
    if (row < 0 || row >= RowCount(view)) return;
    if (makeCurrent) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        // With both bits in the mask and none in the state, this clears selection and focus from
        // every row, leaving the given row as the only one selected below.
        SendMessageW(view, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&item));
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(view, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
        // The selection mark is where a Shift selection starts, so extending with Shift goes from
        // this row and not from an earlier one.
        SendMessageW(view, LVM_SETSELECTIONMARK, 0, row);
    }
    // FALSE asks for the whole row, so one that is only partly visible is scrolled too.
    SendMessageW(view, LVM_ENSUREVISIBLE, row, FALSE);
}

// Rows come in ascending order. Each search starts after the last find: with rows 2 and 5 selected
// it goes from -1 to 2, then 5, then -1, which ends it.
std::vector<int> SelectedListRows(NativeWindow* list) {
    std::vector<int> rows;
    for (auto row = static_cast<int>(
             SendMessageW(Hwnd(list), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         row >= 0;
         row = static_cast<int>(SendMessageW(Hwnd(list), LVM_GETNEXTITEM, row, LVNI_SELECTED))) {
        rows.push_back(row);
    }
    return rows;
}

void SetListCopyPreamble(NativeWindow* list, std::u16string_view lines) {
    // Sets the list up if this is its first use; the text is copied, so the caller's may go away.
    // Without a state the preamble is dropped.
    if (ListState* state = StateOf(Hwnd(list))) state->copyPreamble = lines;
}

}  // namespace backend
