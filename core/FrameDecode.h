#pragma once

// A short reading of one exchange: unit or slave, function, address and quantity of the request,
// and the exception the answer carries, if any.

#include <string>

#include "TrafficWords.h"
#include "WireTrace.h"

// headerLength: the bytes before the function code (7 for TCP's MBAP header, 1 for an RTU
// slave address). Empty when nothing was sent. The words in the build's language; the
// exception's name is the protocol's, as the library names it.
std::u16string DecodeExchange(const WireFrames& frames, int headerLength,
                              const TrafficWords& words);
