#pragma once

// What the check of an installed program expects of its master window, from the programs' own
// resource tables, which cannot share a file with <windows.h>.

#include <string_view>

// The Nettap controls that the check uses.
struct NettapControls {
    int address;
    int port;
    int create;
    int connect;
    int readStart;
    int readCount;
    int read;
    int readData;
    int returnCode;
};

extern const NettapControls kNettapControls;

// The caption of the master window of program ("nettap" or "linetap") in language ("en" or
// "ja"); null for any other.
const wchar_t* MasterWindowCaption(std::string_view program, std::string_view language);
