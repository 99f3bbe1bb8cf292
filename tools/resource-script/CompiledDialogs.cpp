/*
 * Walks a compiled resource file resource by resource and writes the tables' class names and
 * control sizes over those in its dialog templates. AmendCompiledDialogs finds the dialogs,
 * AmendDialog steps over a template's variable-length head to its items, and AmendItem patches one
 * item and tells where it ends. They share one Bytes view of the caller's vector, so changes are
 * made in place and no length or offset ever moves. A template that does not match its table ends
 * the run with false, and whatever was written before that stays written.
 */
#include "CompiledDialogs.h"

#include <cstdint>
#include <cstring>

namespace {

// Where a name could stand, this word says that a 16-bit number follows in place of a string.
constexpr std::uint16_t kOrdinalMark = 0xFFFF;
constexpr std::uint16_t kDialogType = 5;  // RT_DIALOG
// Two double words, the data's size and the header's size; the type and the name come after them.
constexpr std::size_t kResourceHeaderFixed = 8;
constexpr std::size_t kDialogExHeader = 26;   // up to the menu
constexpr std::size_t kDialogItemFixed = 24;  // help ID, styles, place, ID

// The compiled resources as words and double words at byte offsets, every read bounded.
class Bytes {
public:
    // Keeps a reference, so the vector must outlive this object and must not be replaced by a copy
    // if the changes are to reach the caller.
    explicit Bytes(std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    // Compares with what is left after at instead of adding, because at + size could wrap round
    // for a huge size read from the file.
    bool Has(std::size_t at, std::size_t size) const {
        return at <= bytes_.size() && size <= bytes_.size() - at;
    }
    // Low byte first, with no check of its own: callers establish the range with Has or against an
    // end that has been checked.
    std::uint16_t Word(std::size_t at) const {
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    std::uint32_t DoubleWord(std::size_t at) const {
        return static_cast<std::uint32_t>(Word(at) | static_cast<std::uint32_t>(Word(at + 2))
                                                         << 16);
    }
    void SetWord(std::size_t at, std::uint16_t value) {
        bytes_[at] = static_cast<unsigned char>(value & 0xFF);
        bytes_[at + 1] = static_cast<unsigned char>(value >> 8);
    }

    // The offset after a name or ordinal field (an ordinal, an empty field or a string); 0 when
    // it runs past end.
    std::size_t SkipNameOrOrdinal(std::size_t at, std::size_t end) const {
        // An ordinal takes four bytes, the mark and the number. An empty field is a lone zero
        // word, which SkipString passes as an empty string. Zero can mean failure because no field
        // ends at offset 0.
        if (!Has(at, 2) || at + 2 > end) return 0;
        if (Word(at) == kOrdinalMark) return at + 4 <= end ? at + 4 : 0;
        return SkipString(at, end);
    }
    std::size_t SkipString(std::size_t at, std::size_t end) const {
        for (; at + 2 <= end; at += 2) {
            if (Word(at) == 0) return at + 2;
        }
        return 0;
    }

private:
    std::vector<unsigned char>& bytes_;
};

// Rounds up to four bytes counted from base, not from the start of the file: with base 32, offset
// 58 is 26 bytes in, which becomes 28, giving 60.
std::size_t AlignedToDoubleWord(std::size_t offset, std::size_t base) {
    return base + ((offset - base + 3) & ~std::size_t{3});
}

const DialogTemplate* TemplateOf(const ResourceModule& resources, unsigned id) {
    for (const DialogTemplate* dialog : resources.dialogs) {
        if (dialog->id == id) return dialog;
    }
    return nullptr;
}

// Writes a control's class and place from the table into its compiled item at item.
bool AmendItem(Bytes& bytes, std::size_t item, std::size_t end, const DialogControl& control,
               std::size_t* next) {
    if (!bytes.Has(item, kDialogItemFixed) || item + kDialogItemFixed > end) return false;
    // Width and height of an extended item; its x and y, at 12 and 14, stay as compiled.
    bytes.SetWord(item + 16, static_cast<std::uint16_t>(control.rect.cx));
    bytes.SetWord(item + 18, static_cast<std::uint16_t>(control.rect.cy));
    const std::size_t classAt = item + kDialogItemFixed;
    const std::size_t classEnd = bytes.SkipNameOrOrdinal(classAt, end);
    if (classEnd == 0) return false;
    if (bytes.Word(classAt) != kOrdinalMark) {
        // A class by name has the same length in any case: its characters are written over.
        const char* name = WindowClassOf(control.kind);
        // The field's words include the terminating zero: msctls_netaddress has 17 characters and
        // needs 18. Any other length means a different class, and writing it would run into the
        // title.
        if ((classEnd - classAt) / 2 != std::strlen(name) + 1) return false;
        for (std::size_t i = 0; name[i] != 0; ++i) {
            bytes.SetWord(classAt + 2 * i, static_cast<std::uint16_t>(name[i]));
        }
    }
    // The title may itself be an ordinal, as for an icon. After it comes a word with the number of
    // bytes of creation data, which have to be skipped to reach the next item.
    const std::size_t titleEnd = bytes.SkipNameOrOrdinal(classEnd, end);
    if (titleEnd == 0 || titleEnd + 2 > end) return false;
    *next = titleEnd + 2 + bytes.Word(titleEnd);
    return *next <= end;
}

bool AmendDialog(Bytes& bytes, std::size_t data, std::size_t end, const DialogTemplate& dialog) {
    // The mark in the second word tells an extended template from an old one, whose fields lie
    // elsewhere.
    if (!bytes.Has(data, kDialogExHeader) || bytes.Word(data + 2) != kOrdinalMark) return false;
    const std::uint32_t style = bytes.DoubleWord(data + 12);
    if (bytes.Word(data + 16) != dialog.controls.size()) return false;
    std::size_t at = bytes.SkipNameOrOrdinal(data + kDialogExHeader, end);  // menu
    if (at != 0) at = bytes.SkipNameOrOrdinal(at, end);                     // class
    if (at != 0) at = bytes.SkipString(at, end);                            // caption
    // Size, weight, italic and character set take 6 bytes before the face name. They exist only
    // with DS_SETFONT; skipping them without it would land inside the first item.
    if (at != 0 && (style & DS_SETFONT) != 0) at = bytes.SkipString(at + 6, end);
    if (at == 0) return false;
    for (const DialogControl& control : dialog.controls) {
        // Items start on a double word counted from the template's start, but an item's end is not
        // padded, so each start is aligned here.
        if (!AmendItem(bytes, AlignedToDoubleWord(at, data), end, control, &at)) return false;
    }
    return true;
}

}  // namespace

bool AmendCompiledDialogs(std::vector<unsigned char>& compiled, const ResourceModule& resources,
                          std::string* error) {
    Bytes bytes(compiled);
    std::size_t amended = 0;
    for (std::size_t at = 0; bytes.Has(at, kResourceHeaderFixed);) {
        const std::uint32_t dataSize = bytes.DoubleWord(at);
        const std::uint32_t headerSize = bytes.DoubleWord(at + 4);
        const std::size_t data = at + headerSize;
        // A header needs at least 16 bytes: the two sizes, then a type and a name of 4 bytes each
        // as ordinals. With the data also inside the file, the reads of type and name below stay
        // in range.
        if (headerSize < kResourceHeaderFixed + 8 || !bytes.Has(data, dataSize)) {
            *error = "the compiled resources end inside a resource";
            return false;
        }
        const std::size_t typeAt = at + kResourceHeaderFixed;
        const bool dialogType =
            bytes.Word(typeAt) == kOrdinalMark && bytes.Word(typeAt + 2) == kDialogType;
        // Dialogs named by a string are passed over, since the tables know theirs by number.
        if (dialogType && bytes.Word(typeAt + 4) == kOrdinalMark) {
            const unsigned id = bytes.Word(typeAt + 6);
            const DialogTemplate* dialog = TemplateOf(resources, id);
            if (dialog == nullptr || !AmendDialog(bytes, data, data + dataSize, *dialog)) {
                *error = "dialog " + std::to_string(id) + " is not the tables' template";
                return false;
            }
            ++amended;
        }
        // Resources are padded to a double word from the start of the file, hence base 0.
        at = AlignedToDoubleWord(data + dataSize, 0);
    }
    // A dialog unknown to the tables has failed above; this catches the reverse, a table whose
    // dialog was not compiled.
    if (amended != resources.dialogs.size()) {
        *error = "the compiled resources lack a dialog of the tables";
        return false;
    }
    return true;
}
