// The system's own dialog for naming a file to save, on whichever back end the build has: the
// name typed comes back with the default extension, the file is written there and nowhere else,
// and a cancel names no file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestDialog.h"
#include "platform/sys/SavedFile.h"
#include "platform/ui/FileDialog.h"
#include "support/BackEndInput.h"

namespace {

// Labels and patterns alternate between single bars and a double bar ends the list, so two file
// types are offered, *.c first.
constexpr WCHAR kFilter[] = u"C source (*.c)|*.c|Text (*.txt)|*.txt||";

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        ASSERT_TRUE(back_end_input::WaitUntilActive(dialog_.Handle()));
        folder_ = std::filesystem::temp_directory_path() / "file-dialog-test";
        // What an interrupted run left behind would otherwise show up in Files() or bring up the
        // overwrite prompt.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    // Runs even when an assertion in SetUp fails; folder_ may then still be empty, which
    // remove_all takes as nothing to remove.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            // Bare names let a test compare the whole folder's content without the temporary path,
            // so a stray second file fails it too.
            files.push_back(entry.path().filename());
        }
        return files;
    }

    CTestDialog dialog_;
    std::filesystem::path folder_;
};

TEST_F(FileDialogTest, NamesTheFileTypedWithItsExtensionAndTheFileIsWrittenThere) {
    // The answer is set up beforehand because DoModal returns only once the dialog has closed.
    back_end_input::AnswerSaveDialog((folder_ / "copied").u16string());
    CFileDialog save(u"c", u"session.c", OFN_OVERWRITEPROMPT, kFilter, &dialog_);
    ASSERT_EQ(save.DoModal(), IDOK);
    // "copied" was typed without an extension, so the "c" passed first makes it copied.c, and the
    // suggested session.c is replaced.
    EXPECT_EQ(std::filesystem::path(save.GetPathName()), folder_ / "copied.c");
    const std::string text = "int main(void)\n{\n    return 0;\n}\n";
    ASSERT_TRUE(SaveWholeFile(save.GetPathName(), text));
    EXPECT_EQ(Files(), std::vector<std::filesystem::path>{"copied.c"});
    // Binary mode keeps line ends untranslated, so a "\n" saved as "\r\n" would fail the
    // comparison.
    std::ifstream file(folder_ / "copied.c", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text);
}

TEST_F(FileDialogTest, ACancelNamesNoFile) {
    // An empty answer makes the dialog end in a cancel.
    back_end_input::AnswerSaveDialog({});
    CFileDialog save(u"c", u"session.c", OFN_OVERWRITEPROMPT, kFilter, &dialog_);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    EXPECT_EQ(save.GetPathName(), u"");
    EXPECT_TRUE(Files().empty());
}

TEST(SavedFile, AFileThatCannotBeWrittenIsNoSuccess) {
    // This folder is not created here, so x.c has no parent to be written into.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "no-such-folder";
    EXPECT_FALSE(SaveWholeFile((folder / "x.c").u16string(), "x"));
}

}  // namespace
