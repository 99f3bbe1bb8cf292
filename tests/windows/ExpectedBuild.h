#pragma once

// What a Windows build must show, read from the same resource tables the build was made from,
// in plain types: the tests beside it include <windows.h>, which the tables' headers cannot
// stand beside.

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct ExpectedControl {
    std::string className;
    int id;
    std::u16string text;
    bool textShown;  // a label, button or frame shows its template text
    short x, y, cx, cy;
    bool tabStop;
    short moveX, moveY, growX, growY;  // its entry of the resizing record
    unsigned long style, exStyle;
    unsigned icon;  // the icon resource an icon control shows
};

struct ExpectedBuild {
    unsigned short language;
    std::u16string caption;
    short width, height;  // the master window's client area, in dialog units
    std::vector<ExpectedControl> controls;
    std::vector<ExpectedControl> aboutControls;
    std::u16string aboutCaption;
    std::u16string aboutItem;  // string 101
    std::u16string fileDescription;
    std::u16string originalFilename;
    unsigned aboutCommand;
    unsigned iconGroup;
    std::u16string trafficCaption;
    std::u16string trafficItem;  // string 104
    unsigned trafficCommand;
    std::u16string moreCallsCaption;
    std::u16string moreCallsItem;
    unsigned moreCallsCommand;
    std::map<unsigned, std::u16string> strings;  // the string table, by ID
};

// nettap-en, nettap-ja, linetap-en or linetap-ja.
ExpectedBuild ExpectedFor(std::string_view build);
