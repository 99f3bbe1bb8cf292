// Qt's file dialog keeps its folders and history in the user's settings when it closes; the
// programs store nothing, so a save dialog leaves the user's settings as they were.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ui/FileDialog.h"
#include "platform/ui/TestDialog.h"
#include "support/BackEndInput.h"

namespace {

TEST(FileDialogSettings, ASaveDialogWritesNothingIntoTheUsersSettings) {
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "dialog-config";
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config);
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = before != nullptr ? before : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    {
        CTestDialog dialog;
        ASSERT_TRUE(dialog.Create());
        back_end_input::AnswerSaveDialog((config.parent_path() / "answered.c").u16string());
        CFileDialog save(u"c", u"session.c", OFN_OVERWRITEPROMPT, u"C source (*.c)|*.c||", &dialog);
        EXPECT_EQ(save.DoModal(), IDOK);
    }
    EXPECT_TRUE(std::filesystem::is_empty(config));
    if (before != nullptr) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(config);
}

}  // namespace
