/*
 * Formats printf-style text into a bounded buffer, for both character types through one template.
 * Format walks the format string, reads flag and width into a FieldShape and hands each argument
 * to PutNumber or PutString. All output passes through a BoundedWriter, which drops what does not
 * fit and remembers the cut, so the walk itself needs no bounds checks.
 */
#include "Format.h"

#include <algorithm>
#include <limits>

namespace {

// Appends characters while they fit and remembers whether any did not.
template <typename Char>
class BoundedWriter {
public:
    // The limit leaves out the terminator: the buffer must hold limit + 1 characters.
    BoundedWriter(Char* buffer, std::size_t limit) : buffer_(buffer), limit_(limit) {}

    void Put(Char c) {
        if (length_ < limit_) {
            buffer_[length_++] = c;
        } else {
            cut_ = true;
        }
    }
    // A field's padding: as much as fits, however wide the field.
    void PutRepeated(Char c, int count) {
        if (count <= 0) return;
        // Cannot wrap, since length_ never exceeds limit_.
        const std::size_t room = limit_ - length_;
        if (static_cast<std::size_t>(count) > room) cut_ = true;
        length_ = std::fill_n(buffer_ + length_, std::min<std::size_t>(count, room), c) - buffer_;
    }
    void Terminate() { buffer_[length_] = 0; }
    int Result() const { return cut_ ? -1 : static_cast<int>(length_); }

private:
    Char* buffer_;
    std::size_t limit_;
    std::size_t length_ = 0;
    bool cut_ = false;
};

struct FieldShape {
    bool zeroPad = false;
    int width = 0;
};

// A width too large for an int is as good as the largest: no buffer holds either.
int AppendWidthDigit(int width, int digit) {
    constexpr int kMaxWidth = std::numeric_limits<int>::max();
    // Tested before multiplying, so the int never overflows: 214748364 followed by 7 is still
    // exact, followed by 8 it saturates.
    return width > (kMaxWidth - digit) / 10 ? kMaxWidth : width * 10 + digit;
}

template <typename Char>
void PutNumber(BoundedWriter<Char>& out, const FieldShape& field, std::int32_t value, bool hex) {
    // Ten decimal digits are the most a 32-bit magnitude needs; the sign is written separately.
    char digits[12];
    int length = 0;
    const bool negative = !hex && value < 0;
    // Negating as unsigned also works for the lowest value, whose magnitude 2147483648 fits no
    // int32_t.
    std::uint32_t magnitude =
        negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    const std::uint32_t radix = hex ? 16 : 10;
    // Runs at least once so that zero prints as "0"; digits come out lowest first, hence the
    // reversal.
    do {
        digits[length++] = "0123456789abcdef"[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    std::reverse(digits, digits + length);
    // Zeros go between the sign and the digits, blanks before the sign.
    const int pad = field.width - length - (negative ? 1 : 0);
    // With -42 and width 5 the padding is 2: "%5d" gives "  -42", "%05d" gives "-0042".
    if (!field.zeroPad) out.PutRepeated(' ', pad);
    if (negative) out.Put('-');
    if (field.zeroPad) out.PutRepeated('0', pad);
    for (int i = 0; i < length; ++i) out.Put(static_cast<Char>(digits[i]));
}

template <typename Char>
void PutString(BoundedWriter<Char>& out, const FieldShape& field, const Char* text) {
    int length = 0;
    while (text[length] != 0) ++length;
    // Strings are padded with blanks even under the 0 flag, and a width below the length cuts
    // nothing.
    out.PutRepeated(' ', field.width - length);
    for (int i = 0; i < length; ++i) out.Put(text[i]);
}

template <typename Char>
int Format(Char* buffer, std::size_t capacity, std::size_t count, const Char* format,
           std::initializer_list<FormatArg> args) {
    if (buffer == nullptr || capacity == 0) return -1;
    // _TRUNCATE is the largest size_t, so capacity - 1 wins then.
    BoundedWriter<Char> out(buffer, std::min(count, capacity - 1));
    const FormatArg* arg = args.begin();
    for (const Char* p = format; *p != 0; ++p) {
        if (*p != '%') {
            out.Put(*p);
            continue;
        }
        FieldShape field;
        if (*++p == '0') {
            field.zeroPad = true;
            ++p;
        }
        for (; *p >= '0' && *p <= '9'; ++p) field.width = AppendWidthDigit(field.width, *p - '0');
        if (*p == '%') {
            out.Put('%');
            continue;
        }
        // Stops at an unfinished conversion, where the loop's ++p would otherwise step over the
        // terminator, and at one with no argument left; the text so far is kept.
        if (*p == 0 || arg == args.end()) break;
        const FormatArg& value = *arg++;
        // The argument is already used up here, so a conversion of another type or letter prints
        // nothing and later ones keep their own arguments.
        if ((*p == 'd' || *p == 'x') && std::holds_alternative<std::int32_t>(value)) {
            PutNumber(out, field, std::get<std::int32_t>(value), *p == 'x');
        } else if (*p == 's' && std::holds_alternative<const Char*>(value)) {
            PutString(out, field, std::get<const Char*>(value));
        }
    }
    out.Terminate();
    return out.Result();
}

}  // namespace

int FormatBounded(char* buffer, std::size_t capacity, std::size_t count, const char* format,
                  std::initializer_list<FormatArg> args) {
    return Format(buffer, capacity, count, format, args);
}

int FormatBounded(WCHAR* buffer, std::size_t capacity, std::size_t count, const WCHAR* format,
                  std::initializer_list<FormatArg> args) {
    return Format(buffer, capacity, count, format, args);
}
