#pragma once

// What Ctrl+C copies from a report-view list, for the back ends: the preamble, the heading line,
// then each row selected, one a line, its cells separated by tabs; every line ends "\r\n".

#include <span>
#include <string>
#include <string_view>

struct NativeWindow;

std::u16string ListCopyText(NativeWindow* list, std::u16string_view preamble);
// The same of the rows given, first to last.
std::u16string ListCopyText(NativeWindow* list, std::u16string_view preamble,
                            std::span<const int> rows);
