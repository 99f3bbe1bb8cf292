// The master window of the running program: caption, controls in dialog units, tab order, the
// window menu's About item and the About box, and every text fitting its control.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "ProgramUnderTest.h"
#include "TestEnvironment.h"

namespace {

// A dialog of this process in the templates' font, for what dialog units come to in pixels
// here: the program's windows are another process's, which MapDialogRect cannot read.
class ReferenceDialog {
public:
    // Builds the template in memory as one run of 16-bit words. The zeroed DLGTEMPLATE has an item
    // count of 0, so the dialog has no controls, and without WS_VISIBLE it never appears on the
    // screen.
    ReferenceDialog() {
        // DLGTEMPLATE, no menu, no class, no caption, then the font: 9 points, "MS UI Gothic".
        std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
        // This pointer holds only until words grows: the insert below may move the buffer, so
        // every header field is set first and the create call asks for words.data() again.
        auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
        header->style = WS_POPUP | DS_SETFONT;
        header->cx = 100;
        header->cy = 100;
        // Three single zero words stand for no menu, the default dialog class and an empty title.
        // DS_SETFONT makes the system read a point size and a zero-ended face name straight after
        // them, so the order is fixed.
        words.insert(words.end(), {0, 0, 0, 9});
        for (const wchar_t* face = L"MS UI Gothic"; *face != 0; ++face) words.push_back(*face);
        words.push_back(0);
        // The procedure returns FALSE for every message, which leaves all handling to the system's
        // default. The template is needed only during this call, so words may go when the
        // constructor ends.
        window_ = CreateDialogIndirectParamW(
            GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(words.data()), nullptr,
            [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    }
    ~ReferenceDialog() { DestroyWindow(window_); }

    // A place in dialog units in pixels: origin and size each converted, as the system
    // places a template's control.
    RECT Pixels(short x, short y, short cx, short cy) const {
        // The size travels in right and bottom, so it is rounded by itself and not as a far edge.
        // With a horizontal base unit of 6 pixels to 4 dialog units, x 3 and cx 3 each come to 5
        // (4.5 rounded), a right edge of 10; converting the edge 6 in one go would give 9.
        RECT rect{x, y, cx, cy};
        MapDialogRect(window_, &rect);
        return {rect.left, rect.top, rect.left + rect.right, rect.top + rect.bottom};
    }

    // The width of text in the dialog font.
    int TextWidth(const std::wstring& text) const {
        HDC dc = GetDC(window_);
        // A fresh device context carries the system font, not the dialog's, so the dialog's own
        // font is selected before measuring and the old one put back before the context is
        // released.
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0)));
        SIZE size{};
        // Measures the text as one line and counts every character, an ampersand too, though a
        // control may draw that as an underline.
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(window_, dc);
        return size.cx;
    }

private:
    HWND window_ = nullptr;
};

// The window as the screen shows it, as a 24-bit bitmap file.
bool SaveScreenshot(HWND window, const std::wstring& path) {
    // Painted whole first: the program's thread paints every control before it answers.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageW(window, WM_NULL, 0, 0);
    RECT rect;
    // The whole window with its frame and caption, in screen coordinates, which is why the copy
    // below reads from the screen's device context. A window lying over this one would be in the
    // picture too.
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height makes the bitmap bottom-up, the row order of a bitmap file, so the bits
    // can be written out as they lie.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may batch its drawing. The flush makes sure that the copy has reached the bitmap's
    // memory before the code reads it directly.
    GdiFlush();
    // Each row is padded to a multiple of four bytes: a width of 301 needs 903 bytes, and (903 +
    // 3) with the low two bits cleared is 904.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // The file type 0x4D42 is stored low byte first and so reads "BM". The last field is the
    // offset of the pixels, which follow the two headers directly: 14 + 40 = 54 bytes.
    const BITMAPFILEHEADER file{0x4D42, kHeaders + imageSize, 0, 0, kHeaders};
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), imageSize);
    // The bitmap has to leave the memory context before it is deleted, and its bits belong to it,
    // so this comes after the last write.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return out.good();
}

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

// Window class names are compared without regard to case, as Windows itself does. The expected
// name is widened byte by byte, which is right for ASCII names only.
bool SameClass(const std::wstring& actual, const std::string& expected) {
    return CompareStringOrdinal(actual.c_str(), -1,
                                std::wstring(expected.begin(), expected.end()).c_str(), -1,
                                TRUE) == CSTR_EQUAL;
}

// Direct children in Z order, topmost first. The dialog manager creates controls so that this is
// the template's order, and the tests rely on it to pair child i with expected control i. Windows
// inside a control, such as a combo box's edit field, are not listed.
std::vector<HWND> ChildrenInOrder(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

RECT PlaceInClient(HWND control, HWND dialog) {
    RECT rect;
    GetWindowRect(control, &rect);
    // Maps the rectangle as two points, its top left and bottom right corners, from the screen
    // (the null window) to the dialog's client area.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// One running program serves all the tests of the suite, so a test that changes the window must
// put it back for the ones after it. The reference dialog, in contrast, is made anew for each
// test.
class MasterWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        program_ = std::make_unique<ProgramUnderTest>(Environment().exe, Wide(Expected().caption));
    }
    static void TearDownTestSuite() { program_.reset(); }

    // A fatal failure here keeps the test's body from running, so the tests may use the window
    // without checking it again.
    void SetUp() override { ASSERT_NE(program_->Window(), nullptr) << "no master window"; }

    static std::unique_ptr<ProgramUnderTest> program_;
    ReferenceDialog reference_;
};

std::unique_ptr<ProgramUnderTest> MasterWindowTest::program_;

// First: the window as it opens, before any test has opened a box over it.
TEST_F(MasterWindowTest, Screenshot) {
    if (Environment().screenshot.empty()) GTEST_SKIP() << "no MASTERS_SCREENSHOT";
    EXPECT_TRUE(SaveScreenshot(program_->Window(), Environment().screenshot));
}

TEST_F(MasterWindowTest, ClientAreaIsTheTemplatesSize) {
    // A client rectangle starts at 0, 0, so its right and bottom are the size, and so are those of
    // a place converted from the origin.
    const RECT expected = reference_.Pixels(0, 0, Expected().width, Expected().height);
    RECT client;
    GetClientRect(program_->Window(), &client);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

TEST_F(MasterWindowTest, EveryControlHasItsKindTextAndPlaceInDialogUnits) {
    const HWND dialog = program_->Window();
    const std::vector<HWND> children = ChildrenInOrder(dialog);
    const auto& expected = Expected().controls;
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedControl& control = expected[i];
        const HWND child = children[i];
        SCOPED_TRACE(testing::Message() << "control " << i << ", ID " << control.id);
        EXPECT_TRUE(SameClass(ClassName(child), control.className));
        EXPECT_EQ(GetDlgCtrlID(child), control.id);
        if (control.textShown) {
            EXPECT_EQ(WindowText(child), Wide(control.text));
        }
        const RECT place = PlaceInClient(child, dialog);
        const RECT want = reference_.Pixels(control.x, control.y, control.cx, control.cy);
        EXPECT_EQ(place.left, want.left);
        EXPECT_EQ(place.top, want.top);
        EXPECT_EQ(place.right, want.right);
        // A combo box's template height includes its dropped-down list.
        if (control.className != "ComboBox") {
            EXPECT_EQ(place.bottom, want.bottom);
        }
    }
}

// Works from the expected texts and the reference dialog's font, not from the running program's
// controls. The limit is the control's full width, with nothing taken off for borders or padding.
TEST_F(MasterWindowTest, EveryTextFitsItsControl) {
    for (const ExpectedControl& control : Expected().controls) {
        if (!control.textShown || control.text.empty()) continue;
        const RECT place = reference_.Pixels(control.x, control.y, control.cx, control.cy);
        EXPECT_LE(reference_.TextWidth(Wide(control.text)), place.right - place.left)
            << std::string(control.text.begin(), control.text.end());
    }
}

// The record's numbers are percentages of the gain in window size. With 60 pixels more width, a
// moveX of 50 shifts a control right by 60 * 50 / 100 = 30, and a growX of 100 widens it by 60;
// the division drops any fraction.
TEST_F(MasterWindowTest, TheResizingRecordHoldsInTheWindow) {
    const HWND dialog = program_->Window();
    const std::vector<HWND> children = ChildrenInOrder(dialog);
    const auto& expected = Expected().controls;
    ASSERT_EQ(children.size(), expected.size());
    std::vector<RECT> first;
    for (HWND child : children) first.push_back(PlaceInClient(child, dialog));
    RECT frame;
    GetWindowRect(dialog, &frame);
    constexpr int kGainX = 60;
    constexpr int kGainY = 40;
    // The gain is added to the outer size, and the client area gains the same as the frame keeps
    // its thickness. Without SWP_ASYNCWINDOWPOS the call returns after the window has handled the
    // change, so the controls can be read at once.
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + kGainX,
                 frame.bottom - frame.top + kGainY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ExpectedControl& control = expected[i];
        const RECT place = PlaceInClient(children[i], dialog);
        SCOPED_TRACE(testing::Message() << "control " << i << ", ID " << control.id);
        EXPECT_EQ(place.left, first[i].left + kGainX * control.moveX / 100);
        EXPECT_EQ(place.top, first[i].top + kGainY * control.moveY / 100);
        EXPECT_EQ(place.right - place.left,
                  first[i].right - first[i].left + kGainX * control.growX / 100);
        EXPECT_EQ(place.bottom - place.top,
                  first[i].bottom - first[i].top + kGainY * control.growY / 100);
    }
    // Restores the size for the tests that share the window, and shows that the controls return to
    // their first places without drift. The checks above are not fatal, so a failed one does not
    // skip this.
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RECT place = PlaceInClient(children[i], dialog);
        EXPECT_EQ(place.right, first[i].right) << "back at the first size, control " << i;
        EXPECT_EQ(place.bottom, first[i].bottom) << "back at the first size, control " << i;
    }
}

// Follows the dialog manager's own search for the next tab stop, which passes over hidden and
// disabled controls and wraps round at the end.
TEST_F(MasterWindowTest, TabOrderIsTemplateOrderOverTheTabStops) {
    std::vector<int> expected;
    for (const ExpectedControl& control : Expected().controls) {
        if (control.tabStop) expected.push_back(control.id);
    }
    std::vector<int> order;
    const HWND dialog = program_->Window();
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    // The bound lets the walk take one control more than expected: a longer or circling order
    // still ends the loop and then fails the comparison.
    for (HWND item = first; item != nullptr && order.size() <= expected.size();) {
        order.push_back(GetDlgCtrlID(item));
        item = GetNextDlgTabItem(dialog, item, FALSE);
        if (item == first) break;
    }
    EXPECT_EQ(order, expected);
}

// Items are counted from the end, so the system's own commands at the front don't matter. From the
// last upwards come About, traffic, more calls and a separator, hence at least four items for
// count - 4 to be a valid position.
TEST_F(MasterWindowTest, TheWindowMenuEndsWithTheMoreCallsTrafficAndAboutItems) {
    const HMENU menu = GetSystemMenu(program_->Window(), FALSE);
    // Windows shares window menus between processes; Wine keeps them in their own process.
    if (menu == nullptr) GTEST_SKIP() << "another process's window menu cannot be read here";
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 4);
    wchar_t text[256] = {};
    GetMenuStringW(menu, count - 1, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), Wide(Expected().aboutItem));
    EXPECT_EQ(GetMenuItemID(menu, count - 1), Expected().aboutCommand);
    GetMenuStringW(menu, count - 2, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), Wide(Expected().trafficItem));
    EXPECT_EQ(GetMenuItemID(menu, count - 2), Expected().trafficCommand);
    GetMenuStringW(menu, count - 3, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), Wide(Expected().moreCallsItem));
    EXPECT_EQ(GetMenuItemID(menu, count - 3), Expected().moreCallsCommand);
    EXPECT_EQ(GetMenuState(menu, count - 4, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
}

TEST_F(MasterWindowTest, TheAboutItemOpensTheAboutBoxOwnedByTheMasterWindow) {
    // Posted, not sent: the box runs a modal loop inside the command's handler, and a sent message
    // would not return until the box was closed.
    PostMessageW(program_->Window(), WM_SYSCOMMAND, Expected().aboutCommand, 0);
    const HWND about = program_->WaitForWindow(Wide(Expected().aboutCaption));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(GetWindow(about, GW_OWNER), program_->Window());
    // A modal box disables its owner while it is open; the end of the test checks that the owner
    // is enabled again.
    EXPECT_FALSE(IsWindowEnabled(program_->Window()));
    // Centred on the master window, as the framework places a dialog over its owner.
    RECT box;
    RECT owner;
    GetWindowRect(about, &box);
    GetWindowRect(program_->Window(), &owner);
    // Left plus right is twice the centre, which avoids halves. A box from 100 to 301 over an
    // owner from 50 to 350 gives 401 against 400, and this difference of 1 is half a pixel of
    // rounding.
    EXPECT_LE(std::abs((box.left + box.right) - (owner.left + owner.right)), 1);
    EXPECT_LE(std::abs((box.top + box.bottom) - (owner.top + owner.bottom)), 1);
    SendMessageW(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    // The box's modal loop ends after the click has returned; a loaded machine may take a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Both conditions are awaited because the owner is enabled and the box destroyed in separate
    // steps, and a look between them would see only one done.
    while ((IsWindow(about) || !IsWindowEnabled(program_->Window())) &&
           std::chrono::steady_clock::now() < deadline) {
        Sleep(20);
    }
    EXPECT_TRUE(IsWindowEnabled(program_->Window()));
    EXPECT_FALSE(IsWindow(about));
}

}  // namespace
