// The resources each .exe carries, read back as the system reads them.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "TestEnvironment.h"

namespace {

// Maps the program's file anew for each test and offers its resources as language lists and raw
// bytes. None of the program's code runs.
class ResourceTest : public testing::Test {
protected:
    void SetUp() override {
        // With these flags the system maps the file as data and marks that in the low two bits of
        // the handle, which Instance() clears again.
        module_ = LoadLibraryExW(Environment().exe.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << GetLastError();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there is no module to free.
        if (module_ != nullptr) FreeLibrary(module_);
    }

    // The enumeration calls the lambda once for each language, and the vector travels through its
    // LONG_PTR parameter. A resource that does not exist gives an empty list, which fails the
    // comparison in the test.
    std::vector<WORD> Languages(LPCWSTR type, LPCWSTR name) const {
        std::vector<WORD> languages;
        EnumResourceLanguagesW(
            module_, type, name,
            [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
                reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&languages));
        return languages;
    }

    // Returns a copy, so the bytes stay valid after the module is freed; empty when the resource
    // is missing. FindResourceW takes the name before the type, the reverse of this method's
    // parameters.
    std::vector<unsigned char> Bytes(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) return {};
        const auto* data =
            static_cast<const unsigned char*>(LockResource(LoadResource(module_, found)));
        return {data, data + SizeofResource(module_, found)};
    }

    // The module as LoadStringW takes it: its handle without the data-file bits.
    HINSTANCE Instance() const {
        // Clears bits 0 and 1: a handle of 0x400002 becomes 0x400000, the address where the image
        // is mapped.
        return reinterpret_cast<HINSTANCE>(reinterpret_cast<ULONG_PTR>(module_) &
                                           ~static_cast<ULONG_PTR>(3));
    }

    HMODULE module_ = nullptr;
};

TEST_F(ResourceTest, EachResourceIsTaggedWithItsLanguage) {
    const WORD language = Expected().language;
    // Strings are stored in blocks of 16, numbered from 1: string 101 is in block 101 / 16 + 1 =
    // 7, which holds 96 to 111. The manifest's language is the same in every build, unlike that of
    // the other rows.
    const struct {
        const char* name;
        LPCWSTR type;
        LPCWSTR id;
        WORD language;
    } rows[] = {
        {"AboutBoxTemplate", RT_DIALOG, MAKEINTRESOURCEW(100), language},
        {"MasterTemplate", RT_DIALOG, MAKEINTRESOURCEW(102), language},
        {"ResizingRecord", L"AFX_DIALOG_LAYOUT", MAKEINTRESOURCEW(102), language},
        {"StringBlockOf101", RT_STRING, MAKEINTRESOURCEW(101 / 16 + 1), language},
        {"IconGroup", RT_GROUP_ICON, MAKEINTRESOURCEW(128), language},
        {"VersionRecord", RT_VERSION, MAKEINTRESOURCEW(1), language},
        {"Manifest", RT_MANIFEST, MAKEINTRESOURCEW(1), 1033},
    };
    for (const auto& row : rows) {
        // Comparing with a list of one also catches a second copy of the resource in another
        // language.
        EXPECT_EQ(Languages(row.type, row.id), std::vector<WORD>{row.language}) << row.name;
    }
}

TEST_F(ResourceTest, TheAboutItemIsString101) {
    wchar_t text[256] = {};
    // LoadStringW returns the number of characters, so 0 means that there is no such string.
    ASSERT_GT(LoadStringW(Instance(), 101, text, static_cast<int>(std::size(text))), 0);
    EXPECT_EQ(std::wstring(text), Wide(Expected().aboutItem));
}

TEST_F(ResourceTest, EveryStringLoadsAsTheTableGivesIt) {
    for (const auto& [id, expected] : Expected().strings) {
        wchar_t text[512] = {};  // as much as the longest, a diagnosis's sentence, may need
        // The buffer is zeroed on each pass, so a string that does not load compares as empty and
        // not as the one before it.
        LoadStringW(Instance(), id, text, static_cast<int>(std::size(text)));
        EXPECT_EQ(std::wstring(text), Wide(expected)) << "string " << id;
    }
}

TEST_F(ResourceTest, TheIconGroupHoldsThirteenImages) {
#pragma pack(push, 2)
    // Packed to two bytes to match the stored form: 6 bytes for the header and 14 for an entry.
    // Natural alignment would pad an entry to 16, and each one after the first would be read from
    // the wrong place.
    struct GroupHeader {
        WORD reserved, type, count;
    };
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    const std::vector<unsigned char> group = Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
    ASSERT_GE(group.size(), sizeof(GroupHeader));
    const auto* header = reinterpret_cast<const GroupHeader*>(group.data());
    ASSERT_EQ(header->count, 13);
    // 6 + 13 * 14 = 188 bytes. Checked before the entries are read, so that the loop stays inside
    // the group.
    ASSERT_EQ(group.size(), sizeof(GroupHeader) + 13 * sizeof(GroupEntry));
    const auto* entries = reinterpret_cast<const GroupEntry*>(header + 1);
    // Size (0 stands for 256) and bits a pixel, in the group's order.
    const int expected[13][2] = {{48, 4}, {32, 4}, {24, 4},  {16, 4},  {48, 8},  {32, 8}, {24, 8},
                                 {16, 8}, {0, 32}, {48, 32}, {32, 32}, {24, 32}, {16, 32}};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(entries[i].width, expected[i][0]) << "image " << i + 1;
        EXPECT_EQ(entries[i].height, expected[i][0]) << "image " << i + 1;
        EXPECT_EQ(entries[i].bitCount, expected[i][1]) << "image " << i + 1;
        // The group holds only descriptions; each image is an RT_ICON resource of its own, found
        // by the entry's ID, and must have the size the entry states.
        const std::vector<unsigned char> image = Bytes(RT_ICON, MAKEINTRESOURCEW(entries[i].id));
        ASSERT_EQ(image.size(), entries[i].bytes) << "image " << i + 1;
        // Looks for the letters in bytes 1 to 3 of the PNG signature; the size check keeps the
        // indexing in range. Index 8 is the {0, 32} row above.
        const bool png = image.size() > 4 && image[1] == 'P' && image[2] == 'N' && image[3] == 'G';
        EXPECT_EQ(png, i == 8) << "only the 256-pixel image is a PNG; image " << i + 1;
    }
}

TEST_F(ResourceTest, TheManifestIsByteForByteTheProjects) {
    std::ifstream file(std::filesystem::path(Environment().manifest), std::ios::binary);
    const std::vector<unsigned char> expected{std::istreambuf_iterator<char>(file), {}};
    // A file that could not be opened reads as empty. Stopping here reports that, and makes
    // expected[0] below valid.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1)), expected);
    EXPECT_EQ(expected[0], 0xEF);  // the byte-order mark
}

// A control of a compiled dialog template (DLGITEMTEMPLATEEX), read back as the system reads it.
struct TemplateItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    std::wstring className;  // empty for a class given as an ordinal
    WORD classOrdinal = 0;
    std::wstring title;
    WORD titleOrdinal = 0;
};

// Walks a template from front to back with at_ as the cursor, because names of varying length
// leave no fixed offset for what follows. Items() is the entry point; NameOrOrdinal moves the
// cursor, while Word and DoubleWord read without moving it.
class TemplateReader {
public:
    // Keeps a reference and no copy, so the bytes must outlive the reader.
    explicit TemplateReader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    // The controls of a DIALOGEX template; fewer than it declares where it ends early.
    std::vector<TemplateItem> Items() {
        std::vector<TemplateItem> items;
        // The fixed part is 26 bytes long and starts with version 1 and the signature 0xFFFF.
        // Anything else is no extended template and gives no controls.
        if (bytes_.size() < 26 || Word(0) != 1 || Word(2) != 0xFFFF) return items;
        const DWORD style = DoubleWord(12);
        const WORD count = Word(16);
        at_ = 26;
        std::wstring ignored;
        WORD ordinal = 0;
        NameOrOrdinal(&ignored, &ordinal);  // menu
        NameOrOrdinal(&ignored, &ordinal);  // class
        NameOrOrdinal(&ignored, &ordinal);  // caption
        if ((style & DS_SETFONT) != 0) {
            // The font's size, weight, italic flag and character set take 2 + 2 + 1 + 1 bytes
            // ahead of the face name. They are there only with DS_SETFONT, so reading them without
            // it would shift every control.
            at_ += 6;
            NameOrOrdinal(&ignored, &ordinal);  // face
        }
        for (WORD i = 0; i < count; ++i) {
            // Each control starts on a multiple of four: 61 is rounded up to 64, and 64 stays.
            at_ = (at_ + 3) & ~std::size_t{3};
            // A control's fixed part is 24 bytes: help ID, extended style, style, four 16-bit
            // coordinates and the ID. The help ID at its start is passed over.
            if (at_ + 24 > bytes_.size()) break;
            TemplateItem item;
            item.exStyle = DoubleWord(at_ + 4);
            item.style = DoubleWord(at_ + 8);
            item.x = static_cast<short>(Word(at_ + 12));
            item.y = static_cast<short>(Word(at_ + 14));
            item.cx = static_cast<short>(Word(at_ + 16));
            item.cy = static_cast<short>(Word(at_ + 18));
            item.id = DoubleWord(at_ + 20);
            at_ += 24;
            NameOrOrdinal(&item.className, &item.classOrdinal);
            NameOrOrdinal(&item.title, &item.titleOrdinal);
            // Skips the word that holds the byte count and then that many bytes; a control without
            // creation data has a count of 0 and moves the cursor by 2.
            at_ += 2 + Word(at_);  // creation data
            items.push_back(item);
        }
        return items;
    }

private:
    WORD Word(std::size_t at) const {
        // Little-endian, so the bytes 0x34 0x12 give 0x1234. Past the end the answer is 0, so a
        // template cut short ends a name instead of being read beyond its bytes.
        return at + 2 <= bytes_.size() ? static_cast<WORD>(bytes_[at] | bytes_[at + 1] << 8) : 0;
    }
    DWORD DoubleWord(std::size_t at) const {
        return Word(at) | static_cast<DWORD>(Word(at + 2)) << 16;
    }

    // Reads one field of either form: 0xFFFF followed by an ordinal, 4 bytes in all, or a string
    // ended by a zero word. An absent field is a lone zero word, which takes 2 bytes and leaves
    // both outputs as they were. Text is appended to name, so it must come in empty where it
    // matters.
    void NameOrOrdinal(std::wstring* name, WORD* ordinal) {
        if (Word(at_) == 0xFFFF) {
            *ordinal = Word(at_ + 2);
            at_ += 4;
            return;
        }
        for (; at_ + 2 <= bytes_.size() && Word(at_) != 0; at_ += 2) name->push_back(Word(at_));
        at_ += 2;
    }

    const std::vector<unsigned char>& bytes_;
    std::size_t at_ = 0;
};

// The ordinal a resource compiler writes for the class of a PUSHBUTTON, DEFPUSHBUTTON, GROUPBOX,
// EDITTEXT, LTEXT, ICON or COMBOBOX row; 0 for a class it writes by name.
WORD ClassOrdinal(const std::string& className) {
    const struct {
        const char* name;
        WORD ordinal;
    } kOrdinals[] = {{"Button", 0x80}, {"Edit", 0x81}, {"Static", 0x82}, {"ComboBox", 0x85}};
    for (const auto& [name, ordinal] : kOrdinals) {
        if (className == name) return ordinal;
    }
    return 0;
}

TEST_F(ResourceTest, TemplatesHoldEachControlAsTheTablesGiveIt) {
    const struct {
        const char* name;
        WORD id;
        const std::vector<ExpectedControl>& controls;
    } kTemplates[] = {{"AboutBox", 100, Expected().aboutControls},
                      {"MasterWindow", 102, Expected().controls}};
    for (const auto& [name, id, controls] : kTemplates) {
        const std::vector<unsigned char> bytes = Bytes(RT_DIALOG, MAKEINTRESOURCEW(id));
        // The reader is gone after this line, but the items own their strings; bytes lives on
        // through the pass.
        const std::vector<TemplateItem> items = TemplateReader(bytes).Items();
        // Must stop the test, since the loop indexes both lists by the same i. A template that
        // ends early also shows up here as too few items.
        ASSERT_EQ(items.size(), controls.size()) << name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TemplateItem& item = items[i];
            const ExpectedControl& control = controls[i];
            SCOPED_TRACE(testing::Message() << name << ", control " << i << ", ID " << control.id);
            // A control has its class either as an ordinal or as a name, and the checks below also
            // require the other form to be absent. A Button gives 0x80 and an empty name.
            const WORD ordinal = ClassOrdinal(control.className);
            EXPECT_EQ(item.classOrdinal, ordinal);
            // A class by name exactly as the tables spell it: msctls_netaddress.
            EXPECT_EQ(item.className, ordinal != 0 ? L""
                                                   : std::wstring(control.className.begin(),
                                                                  control.className.end()));
            EXPECT_EQ(item.style, control.style);
            EXPECT_EQ(item.exStyle, control.exStyle);
            EXPECT_EQ(static_cast<int>(item.id), control.id);
            EXPECT_EQ((std::vector<short>{item.x, item.y, item.cx, item.cy}),
                      (std::vector<short>{control.x, control.y, control.cx, control.cy}));
            // An icon's title field holds the ordinal of the icon resource in place of text.
            if (control.icon != 0) {
                EXPECT_EQ(item.titleOrdinal, control.icon);
            } else {
                EXPECT_EQ(item.title, Wide(control.text));
            }
        }
    }
}

TEST_F(ResourceTest, TheResizingRecordFollowsTheTemplate) {
    const std::vector<unsigned char> bytes = Bytes(L"AFX_DIALOG_LAYOUT", MAKEINTRESOURCEW(102));
    const auto& controls = Expected().controls;
    // One leading word and four for each control: two controls would take 2 * (1 + 8) = 18 bytes.
    // Anything else would make the loop below read the wrong words or run past the end.
    ASSERT_EQ(bytes.size(), sizeof(WORD) * (1 + 4 * controls.size()));
    const auto* words = reinterpret_cast<const WORD*>(bytes.data());
    EXPECT_EQ(words[0], 0);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Entries follow the order of the template's controls and carry no ID: the one at index 2
        // starts at word 9. A control added to the template needs its entry at the same place.
        const WORD* entry = words + 1 + 4 * i;
        EXPECT_EQ((std::vector<WORD>{entry, entry + 4}),
                  (std::vector<WORD>{
                      static_cast<WORD>(controls[i].moveX), static_cast<WORD>(controls[i].moveY),
                      static_cast<WORD>(controls[i].growX), static_cast<WORD>(controls[i].growY)}))
            << "control " << i;
    }
}

// Reads the version record through the system's version functions, from the file's path, so it
// needs no loaded module. Each test queries its own copy in record_.
class VersionRecordTest : public testing::Test {
protected:
    void SetUp() override {
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeW(Environment().exe.c_str(), &handle);
        ASSERT_GT(size, 0u);
        record_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(Environment().exe.c_str(), 0, size, record_.data()));
    }

    // Looks in the string table for language 0x0411 and code page 0x04B0, the pair the Translation
    // entry is checked for below, in every build. The pointer found leads into record_ and is
    // copied into the returned string.
    std::wstring Value(const std::wstring& key) {
        wchar_t* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\041104B0\\" + key;
        if (!VerQueryValueW(record_.data(), path.c_str(), reinterpret_cast<void**>(&value),
                            &length)) {
            // A visible marker and not an empty string, so a failed comparison tells a missing key
            // from an empty value.
            return L"(missing)";
        }
        return value;
    }

    std::vector<unsigned char> record_;
};

TEST_F(VersionRecordTest, FixedPart) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

TEST_F(VersionRecordTest, StringTableAndTranslation) {
    EXPECT_EQ(Value(L"FileDescription"), Wide(Expected().fileDescription));
    EXPECT_EQ(Value(L"FileVersion"), L"1.0.0.1");
    EXPECT_EQ(Value(L"ProductVersion"), L"1.0.0.1");
    EXPECT_EQ(Value(L"InternalName"), Wide(Expected().originalFilename));
    EXPECT_EQ(Value(L"OriginalFilename"), Wide(Expected().originalFilename));
    for (const wchar_t* placeholder : {L"CompanyName", L"LegalCopyright", L"ProductName"}) {
        const std::wstring value = Value(placeholder);
        EXPECT_NE(value, L"(missing)") << placeholder;
        // A placeholder in the build's language: Japanese text only in the Japanese builds.
        const bool japanese = value.find_first_of(L"\x4F1A\x8457\x88FD") != std::wstring::npos;
        // Checked both ways: a Japanese build must have one of these characters in each value, and
        // any other build none. 1041 is 0x0411 in decimal.
        EXPECT_EQ(japanese, Expected().language == 1041) << placeholder;
    }
    WORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record_.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes: 4 is exactly one pair of language and code page, so both elements
    // read below exist.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 0x04B0);
}

}  // namespace
