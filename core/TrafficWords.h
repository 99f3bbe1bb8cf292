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
};
