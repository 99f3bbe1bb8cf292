#pragma once

// What an edit's completion list offers, in plain types.

#include <functional>
#include <string>
#include <vector>

struct AutoCompleteEntry {
    std::u16string text;  // what choosing the entry puts into the field
    std::u16string note;  // shown beside the text where it helps; may be empty
};

// Asked each time the list opens, so that it offers what is there at that moment.
using AutoCompleteSource = std::function<std::vector<AutoCompleteEntry>()>;
