#pragma once

// Text from a session, written into a C source so that it reads as the same bytes and as
// nothing else: no quote, backslash, line end or comment end in it can end the literal or the
// comment it stands in, and no byte beyond printable ASCII reaches the source as it is.

#include <string>
#include <string_view>

// The bytes as one C string literal, quotes included, that holds exactly those bytes: printable
// ASCII as it stands, but for the quote, the backslash and the question mark (which could begin
// a trigraph), which are escaped, and every other byte as a three-digit octal escape.
std::string CStringLiteral(std::string_view bytes);

// The bytes for the inside of a C comment, to be read by a person: printable ASCII as it stands,
// every other byte and the backslash as \xHH, and a star and a slash next to each other parted
// by a blank, so the comment can neither end early nor seem to open another.
std::string CCommentText(std::string_view bytes);
