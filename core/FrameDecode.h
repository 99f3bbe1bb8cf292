#pragma once

// A short reading of one exchange: unit or slave, function, address and quantity of the request,
// then what the reply is, checked as the library checks it, so that the reading agrees with the
// master window's status line: the exception it carries when it is one for the function asked,
// or else what its bytes are (no whole frame, another slave's, a bad CRC, another transaction's,
// a reply of another function). A reply to the function asked adds nothing.

#include <string>

#include "TrafficWords.h"
#include "WireTrace.h"

// headerLength: the bytes before the function code (7 for TCP's MBAP header, 1 for an RTU
// slave address, whose frames end in a CRC). Empty when no request was traced. The words in the
// build's language; the exception's name is the library's, as the status line gives it.
std::u16string DecodeExchange(const WireFrames& frames, int headerLength,
                              const TrafficWords& words);
