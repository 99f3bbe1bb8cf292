/*
 * Carries one Modbus request per click between line edits and libmodbus. The constructor picks the
 * workload's fields and button from the built controls; a click then parses address and length,
 * flushes, and reads or writes. Values read pass through a static array into hexadecimal text, and
 * values written take the reverse way through the same arrays. All windows share those arrays, so
 * clicks must run one at a time.
 */
#include "PlainQtMaster.h"

#include <cerrno>
#include <cstdint>

#include "PlainQtControls.h"

// The workload is held by reference and the context by pointer, so both must outlive the window,
// which frees neither.
PlainQtMaster::PlainQtMaster(modbus_t* context, const Workload& workload)
    : context_(context), workload_(workload) {
    std::map<int, QWidget*> controls = BuildPlainControls(*this);
    address_ = static_cast<QLineEdit*>(controls[workload.addrField]);
    length_ = static_cast<QLineEdit*>(controls[workload.nbField]);
    data_ = static_cast<QLineEdit*>(controls[workload.dataField]);
    status_ = static_cast<QLineEdit*>(controls[IDC_EDIT_RETURN]);
    button_ = static_cast<QPushButton*>(controls[workload.button]);
    address_->setText("0");
    length_->setText(QString::number(workload.count));
    if (workload.write) data_->setText(SendTokens(workload));
    connect(button_, &QPushButton::clicked, this, [this] { OnClicked(); });
}

namespace {

std::uint8_t bits[MODBUS_MAX_READ_BITS];
std::uint16_t registers[MODBUS_MAX_READ_REGISTERS];

// Writes each value in lowercase hexadecimal, at least digits long, followed by a blank.
template <typename Element>
QString HexText(const Element* values, int count, int digits) {
    // Room for the widest case, trimmed at the end: 2000 bits reserve 3 characters each, 6000 in
    // all, and keep 4000 when each is one digit and a blank.
    QString text(count * (2 * sizeof(Element) + 1), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (int i = 0; i < count; ++i) {
        int width = 1;
        while (width < 2 * static_cast<int>(sizeof(Element)) && (values[i] >> (4 * width)) != 0) {
            ++width;
        }
        // Padding only widens: 0x1F gives "1f" for digits 1 and "001f" for digits 4. Digits must
        // not exceed two per byte of Element, or the text overruns its room.
        if (width < digits) width = digits;
        for (int shift = 4 * (width - 1); shift >= 0; shift -= 4) {
            *out++ = u"0123456789abcdef"[(values[i] >> shift) & 0xF];
        }
        *out++ = u' ';
    }
    text.truncate(out - reinterpret_cast<const char16_t*>(text.constData()));
    return text;
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Stores the blank-separated hexadecimal tokens of text, up to capacity of them.
template <typename Element>
void StoreHexTokens(const QString& text, Element* destination, int capacity) {
    const char16_t* at = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = at + text.size();
    int stored = 0;
    while (stored < capacity) {
        while (at != end && *at == u' ') ++at;
        if (at == end) break;
        unsigned value = 0;
        // Stops at the first character that is no hexadecimal digit; the loop below drops the rest
        // of the token. So "1g2" stores 1, and the cast keeps the low bits: "12345" becomes 0x2345
        // in a register.
        for (int digit; at != end && (digit = HexDigit(*at)) >= 0; ++at) value = 16 * value + digit;
        destination[stored++] = static_cast<Element>(value);
        while (at != end && *at != u' ') ++at;
    }
}

}  // namespace

void PlainQtMaster::ShowFromStart(const QString& text) {
    if (data_->cursorPosition() == 0 && data_->text() == text) return;  // as the dialog skips it
    data_->setText(text);
    data_->setCursorPosition(0);  // as the dialog does: the values read start at the left
}

int PlainQtMaster::Read(int address, int length) {
    if (workload_.button == IDC_BTN_READ_BITS) {
        const int result = modbus_read_bits(context_, address, length, bits);
        // A failed read returns -1, which counts as no values and empties the field.
        ShowFromStart(HexText(bits, result > 0 ? result : 0, 1));
        return result;
    }
    const int result = modbus_read_registers(context_, address, length, registers);
    ShowFromStart(HexText(registers, result > 0 ? result : 0, 4));
    return result;
}

int PlainQtMaster::Write(int address, int length) {
    const QString text = data_->text();
    if (workload_.button == IDC_BTN_WRITE_BITS) {
        StoreHexTokens(text, bits, MODBUS_MAX_WRITE_BITS);
        return modbus_write_bits(context_, address, length, bits);
    }
    StoreHexTokens(text, registers, MODBUS_MAX_WRITE_REGISTERS);
    return modbus_write_registers(context_, address, length, registers);
}

void PlainQtMaster::OnClicked() {
    const int address = address_->text().toInt();
    const int length = length_->text().toInt();
    modbus_flush(context_);
    const int result = workload_.write ? Write(address, length) : Read(address, length);
    // errno is taken straight after the request, before later Qt calls can change it.
    const char* outcome = result == length ? "No error" : modbus_strerror(errno);
    const QString status =
        QStringLiteral("ret = %1 : %2\n").arg(result).arg(QLatin1String(outcome));
    if (status_->text() != status) status_->setText(status);
}
