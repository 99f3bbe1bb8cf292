#pragma once

// The words of the traffic rows and the values text in the build's language, as the window
// finds them among its resources. Numbers, references, function and order names, hexadecimal,
// binary, float texts and the library's own texts read the same in every language.

#include <string>

struct TrafficWords {
    // The four tables a read reads.
    std::u16string coils;             // "Coils"
    std::u16string discreteInputs;    // "Discrete inputs"
    std::u16string inputRegisters;    // "Input registers"
    std::u16string holdingRegisters;  // "Holding registers"
    // The values' heading and lines.
    std::u16string pduAddress;         // "PDU address"
    std::u16string reference;          // "reference"
    std::u16string registers;          // "registers", after their count
    std::u16string bits;               // "bits", after their count
    std::u16string thirtyTwoBits;      // ", 32 bits:"
    std::u16string sixtyFourBitFloat;  // ", 64-bit float:"
    std::u16string asciiLead;          // "ASCII:"
    // A row's reading of the exchange and its frames.
    std::u16string unit;
    std::u16string address;
    std::u16string quantity;
    std::u16string value;
    std::u16string exception;
    std::u16string sent;
    std::u16string notSent;  // a request the library printed but did not send
    std::u16string received;
    // What a reply is when it is not the answer asked for.
    std::u16string reply;
    std::u16string transaction;
    std::u16string notAFrame;
    std::u16string badCrc;
};
