#include "ListCopyText.h"

#include "BackEnd.h"

namespace {

// A tab or line break inside a cell would start another cell or row in the copy.
void AppendCell(std::u16string& text, std::u16string_view cell) {
    for (const char16_t c : cell) text += c == u'\t' || c == u'\r' || c == u'\n' ? u' ' : c;
}

}  // namespace

std::u16string ListCopyText(NativeWindow* list, std::u16string_view preamble) {
    return ListCopyText(list, preamble, backend::SelectedListRows(list));
}

std::u16string ListCopyText(NativeWindow* list, std::u16string_view preamble,
                            std::span<const int> rows) {
    std::u16string text(preamble);
    const int columns = backend::ListColumnCount(list);
    const auto appendLine = [&](auto cellAt) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0) text += u'\t';
            AppendCell(text, cellAt(column));
        }
        text += u"\r\n";
    };
    appendLine([&](int column) { return backend::ListColumnHeading(list, column); });
    for (const int row : rows) {
        appendLine([&](int column) { return backend::ListCellText(list, row, column); });
    }
    return text;
}
