// The port field's candidates as the shell's autocomplete reads them, in this process: asked
// afresh whenever the shell starts over, and let go of with the edit.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "CompletionStrings.h"
#include "ShellAutoComplete.h"

namespace {

// What the shell reads from strings, from where it stands to the end.
std::vector<std::wstring> ReadToTheEnd(IEnumString& strings) {
    std::vector<std::wstring> texts;
    LPOLESTR text = nullptr;
    while (strings.Next(1, &text, nullptr) == S_OK) {
        texts.emplace_back(text);
        CoTaskMemFree(text);
    }
    return texts;
}

TEST(CompletionStrings, AsksItsSourceAfreshOnEachReset) {
    int asked = 0;
    std::vector<std::u16string> ports = {u"COM3", u"COM5"};
    IEnumString* strings = new CompletionStrings([&] {
        ++asked;
        return ports;
    });
    EXPECT_EQ(ReadToTheEnd(*strings), (std::vector<std::wstring>{L"COM3", L"COM5"}));
    ports.push_back(u"COM7");  // an adapter plugged in while the list is open
    EXPECT_TRUE(ReadToTheEnd(*strings).empty());
    EXPECT_EQ(asked, 1);
    strings->Reset();
    EXPECT_EQ(ReadToTheEnd(*strings), (std::vector<std::wstring>{L"COM3", L"COM5", L"COM7"}));
    EXPECT_EQ(asked, 2);
    strings->Release();
}

class ComApartment {
public:
    ComApartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (entered_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool entered_;
};

// Candidates whose source the test can watch go.
struct WatchedTexts {
    std::shared_ptr<int> held = std::make_shared<int>();
    std::weak_ptr<int> watch = held;

    win32::CompletionTexts Texts() {
        return [held = std::move(held)] { return std::vector<std::u16string>{u"COM3"}; };
    }
};

void HandleWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TEST(ShellAutoComplete, GivesUpOldCandidatesForNewAndAllWithTheEdit) {
    const ComApartment apartment;
    const HWND edit = CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    WatchedTexts first;
    ASSERT_TRUE(win32::AttachShellAutoComplete(edit, first.Texts()));
    EXPECT_FALSE(first.watch.expired());
    WatchedTexts second;
    ASSERT_TRUE(win32::AttachShellAutoComplete(edit, second.Texts()));
    EXPECT_TRUE(first.watch.expired()) << "the first candidates are kept beside the new";
    EXPECT_FALSE(second.watch.expired());
    DestroyWindow(edit);
    HandleWaitingMessages();
    EXPECT_TRUE(second.watch.expired()) << "the shell kept the candidates of a destroyed edit";
}

}  // namespace
