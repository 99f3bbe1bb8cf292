#pragma once

// The library function each button of a master window calls.

// Null for a control that calls none; the creation button calls newContextFunction.
const char* LibraryFunctionOf(int controlId, const char* newContextFunction);
