#include "PlainQtMaster.h"

#include <cerrno>
#include <cstdint>

#include "platform/ui/qt/DialogUnits.h"

PlainQtMaster::PlainQtMaster(modbus_t* context, const Workload& workload)
    : context_(context), workload_(workload) {
    setFont(DialogFontOf(FindDialogTemplate(IDD_MASTER_DIALOG)->font));  // the dialog's own font
    resize(705, 785);
    address_.setGeometry(137, 100, 68, 21);
    length_.setGeometry(305, 100, 68, 21);
    data_.setGeometry(137, 130, 369, 21);
    status_.setGeometry(137, 710, 369, 21);
    button_.setGeometry(522, 126, 151, 30);
    button_.setText(QString::fromUtf8(workload.name));
    address_.setText("0");
    length_.setText(QString::number(workload.count));
    if (workload.write) data_.setText(SendTokens(workload));
    connect(&button_, &QPushButton::clicked, this, [this] { OnClicked(); });
}

namespace {

// Appends a value in lowercase hexadecimal, at least minDigits long, and a blank.
void AppendHex(QString& text, unsigned value, int minDigits) {
    char digits[2 * sizeof value];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0 || count < minDigits);
    while (count > 0) text += QLatin1Char(digits[--count]);
    text += QLatin1Char(' ');
}

}  // namespace

void PlainQtMaster::ShowFromStart(const QString& text) {
    data_.setText(text);
    data_.setCursorPosition(0);  // as the dialog does: the values read start at the left
}

void PlainQtMaster::OnClicked() {
    const int address = address_.text().toInt();
    const int length = length_.text().toInt();
    static std::uint8_t bits[MODBUS_MAX_READ_BITS];
    static std::uint16_t registers[MODBUS_MAX_READ_REGISTERS];
    int result = -1;
    QString shown;
    switch (workload_.button) {
        case IDC_BTN_READ_BITS:
            result = modbus_read_bits(context_, address, length, bits);
            shown.reserve(2 * length);
            for (int i = 0; i < result; ++i) AppendHex(shown, bits[i], 1);
            ShowFromStart(shown);
            break;
        case IDC_BTN_READ_REGISTERS:
            result = modbus_read_registers(context_, address, length, registers);
            shown.reserve(5 * length);
            for (int i = 0; i < result; ++i) AppendHex(shown, registers[i], 4);
            ShowFromStart(shown);
            break;
        default: {
            const QString text = data_.text();
            int stored = 0;
            for (const QStringView token : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
                if (stored == MODBUS_MAX_WRITE_BITS) break;
                const int value = token.toInt(nullptr, 16);
                bits[stored] = static_cast<std::uint8_t>(value);
                if (stored < MODBUS_MAX_WRITE_REGISTERS) {
                    registers[stored] = static_cast<std::uint16_t>(value);
                }
                ++stored;
            }
            result = workload_.button == IDC_BTN_WRITE_BITS
                         ? modbus_write_bits(context_, address, length, bits)
                         : modbus_write_registers(context_, address, length, registers);
        }
    }
    const char* text = result == length ? "No error" : modbus_strerror(errno);
    status_.setText(QStringLiteral("ret = %1 : %2\n").arg(result).arg(QString::fromLatin1(text)));
}
