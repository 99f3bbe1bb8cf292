#pragma once

// The version record of each build: the same numbers in all four, the program's own names, and
// placeholders for what a publisher fills in, in the build's language.

#include "platform/crt/WideText.h"

struct VersionNumber {
    unsigned short major, minor, patch, build;
};

inline constexpr VersionNumber kProgramVersion{1, 0, 0, 1};

struct VersionStrings {
    const WCHAR* companyName;
    const WCHAR* fileDescription;
    const WCHAR* internalName;
    const WCHAR* legalCopyright;
    const WCHAR* originalFilename;
    const WCHAR* productName;
};

struct VersionPlaceholders {
    const WCHAR* companyName;
    const WCHAR* legalCopyright;
    const WCHAR* productName;
};

inline constexpr VersionPlaceholders kEnglishVersionPlaceholders{
    u"<Company name>", u"<Copyright notice>", u"<Product name>"};
inline constexpr VersionPlaceholders kJapaneseVersionPlaceholders{u"<会社名>", u"<著作権表示>",
                                                                  u"<製品名>"};

constexpr VersionStrings ProgramVersionStrings(const WCHAR* name, const WCHAR* fileName,
                                               const VersionPlaceholders& placeholders) {
    return {placeholders.companyName,    name,     fileName,
            placeholders.legalCopyright, fileName, placeholders.productName};
}
