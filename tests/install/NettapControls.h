#pragma once

// The Nettap controls that the check of an installed program uses, with the IDs of the
// programs' own resource header, which cannot share a file with <windows.h>.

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
