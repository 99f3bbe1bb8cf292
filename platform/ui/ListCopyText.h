#pragma once

// What Ctrl+C copies from a report-view list, for the back ends: the preamble, the heading line,
// then each row selected, one a line, its cells separated by tabs; every line ends "\r\n".

#include <string>
#include <string_view>

struct NativeWindow;

std::u16string ListCopyText(NativeWindow* list, std::u16string_view preamble);
