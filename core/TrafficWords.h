#pragma once

// The words of the traffic rows in the build's language, as the window finds them among its
// resources. Numbers, function names, hexadecimal and the library's own texts read the same in
// every language.

#include <string>

struct TrafficWords {
    // A row's reading of its call and exchange.
    std::u16string unit;
    std::u16string address;
    std::u16string quantity;
    std::u16string value;
    std::u16string exception;
    std::u16string notSent;  // a request the library printed but did not send
    // What a reply is when it is not the answer asked for.
    std::u16string reply;
    std::u16string transaction;
    std::u16string notAFrame;
    std::u16string badCrc;
};
