#pragma once

// The words of the values table in the build's language, as the window finds them among its
// resources. Numbers, references, type and order names, hexadecimal, binary and float texts read
// the same in every language.

#include <string>

struct ValuesWords {
    // The four tables a read reads.
    std::u16string coils;             // "Coils"
    std::u16string discreteInputs;    // "Discrete inputs"
    std::u16string inputRegisters;    // "Input registers"
    std::u16string holdingRegisters;  // "Holding registers"
    // The heading.
    std::u16string pduAddress;   // "PDU address", also the address column's header
    std::u16string reference;    // "reference"
    std::u16string oneRegister;  // "register", after 1
    std::u16string registers;    // "registers", after any other count
    std::u16string oneBit;       // "bit"
    std::u16string bits;         // "bits"
    std::u16string notRead;      // "not read", before the failure's status line
    // The column headers.
    std::u16string referenceHeader;  // "Reference"
    std::u16string hexHeader;        // "Hexadecimal"
    std::u16string unsignedHeader;   // "Unsigned"
    std::u16string signedHeader;     // "Signed"
    std::u16string binaryHeader;     // "Binary"
    std::u16string asciiHeader;      // "ASCII"
};
