#pragma once

// What a call that reaches no slave was given, for its traffic row: a creation's link, the
// slave ID set, the timeout set, an RS-485 setting. Empty for the others, whose frames say it.

#include <string>

#include "CallRecord.h"
#include "TrafficWords.h"

// "127.0.0.1:502"; "[::1]:1502"; "/dev/ttyS0 9600 N 8 1"; "unit 17"; "1.000000 s"; "1";
// "500 us".
std::u16string CallArgumentsText(const CallRecord& call, const TrafficWords& words);
