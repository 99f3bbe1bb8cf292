#pragma once

// The text of an error number from libmodbus (errno values and its own) for the status line,
// worded on every platform as the library words it on Linux.
const char* LibraryErrorText(int errorNumber);
