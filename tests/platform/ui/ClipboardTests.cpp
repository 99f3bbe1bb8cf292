// Text a window puts on the clipboard, on whichever back end the build has, pastes as it went.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "platform/ui/Clipboard.h"
#include "support/BackEndInput.h"

namespace {

TEST(Clipboard, TextCopiedPastesAsItWent) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const WCHAR text[] = u"int main(void)\n{\n\treturn 0; /* \"\\\" 設定 */\n}\n";
    ASSERT_TRUE(CopyTextToClipboard(dialog, text));
    // Each line ends as the platform's text does.
    std::u16string pasted = back_end_input::ClipboardText();
    std::erase(pasted, u'\r');
    EXPECT_EQ(pasted, text);
}

}  // namespace
