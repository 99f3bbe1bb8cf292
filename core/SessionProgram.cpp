#include "SessionProgram.h"

#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "CSourceText.h"
#include "SessionContext.h"

namespace {

// The program's helpers, each written only where a call uses it: an unused one is a warning.

constexpr std::string_view kCompare = R"(/* The calls that returned other than in the session. */
static int differed;

/* Says so on stderr when the call of the session's row `row` returned otherwise here. */
static void compare(int row, const char *function, int ret, int recorded)
{
    if (ret != recorded) {
        fprintf(stderr, "row %d, %s, returned %d; in the session it returned %d\n", row,
                function, ret, recorded);
        differed = 1;
    }
}

)";

constexpr std::string_view kReturnValueStatus =
    R"(/* The status line of a call that returns a value. */
static void print_return_value(int ret, int success)
{
    printf("ret = %d : %s\n", ret, success ? "No error" : modbus_strerror(errno));
}

)";

constexpr std::string_view kCreationStatus = R"(/* The status line of a context's creation. */
static void print_creation(int success)
{
    printf("errno = %d : %s\n", success ? 0 : errno, success ? "No error" : modbus_strerror(errno));
}

)";

constexpr std::string_view kDataGuard =
    R"(/* Whether a data call may be made, as the session's window decided it: a start address or
 * count outside 16 bits would reach the slave cut to its low bits, and a serial context whose
 * slave is unset names no slave, so such a call fails with EINVAL untried. Before any other, what
 * the line holds unread is discarded, so that a late reply is not taken for its answer. */
static int may_call(modbus_t *ctx, int address, int count)
{
    if (address < 0 || address > 0xFFFF || count < 0 || count > 0xFFFF ||
        (ctx != NULL && modbus_get_slave(ctx) == -1)) {
        errno = EINVAL;
        return 0;
    }
    if (ctx != NULL)
        modbus_flush(ctx);
    return 1;
}

)";

constexpr std::string_view kBitValues = R"(/* The bits read, as the window showed them. */
static void print_bits(const uint8_t *bits, int count)
{
    for (int i = 0; i < count; ++i)
        printf("%x ", bits[i]);
    printf("\n");
}

)";

constexpr std::string_view kRegisterValues = R"(/* The registers read, as the window showed them. */
static void print_registers(const uint16_t *registers, int count)
{
    for (int i = 0; i < count; ++i)
        printf("%04x ", registers[i]);
    printf("\n");
}

)";

// Values written, this many to a line of the source.
constexpr std::size_t kValuesPerLine = 16;

std::string Number(long long value) {
    return std::to_string(value);
}

std::string HexWord(unsigned value) {
    char text[sizeof "0xFFFF"];
    std::snprintf(text, sizeof text, "0x%04X", value & 0xFFFF);
    return text;
}

// A character argument, quoted where it is a letter or digit and as its number otherwise.
std::string CharacterArgument(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return std::string{'\'', c, '\''};
    return Number(static_cast<unsigned char>(c));
}

std::string CallText(const char* function, std::initializer_list<std::string> arguments) {
    std::string text = function;
    text += '(';
    const char* separator = "";
    for (const std::string& argument : arguments) {
        text += separator;
        text += argument;
        separator = ", ";
    }
    text += ')';
    return text;
}

// The library call a record made, as C: its arguments as the session passed them, the context
// as ctx, a read's buffer as bits or registers, a multiple write's values as values.
std::string CallExpression(const CallRecord& record) {
    const CallArguments& a = record.arguments;
    const char* f = FunctionName(record.function);
    switch (record.function) {
        case LibraryFunction::NewRtu:
            return CallText(f,
                            {CStringLiteral(a.device), Number(a.baud), CharacterArgument(a.parity),
                             Number(a.dataBits), Number(a.stopBits)});
        case LibraryFunction::NewTcp:
            return CallText(f, {CStringLiteral(a.ipAddress), Number(a.port)});
        case LibraryFunction::SetSlave:
            return CallText(f, {"ctx", Number(a.slave)});
        case LibraryFunction::Connect:
        case LibraryFunction::Close:
        case LibraryFunction::Free:
            return CallText(f, {"ctx"});
        case LibraryFunction::ReadBits:
        case LibraryFunction::ReadInputBits:
            return CallText(f, {"ctx", Number(a.address), Number(a.count), "bits"});
        case LibraryFunction::ReadRegisters:
        case LibraryFunction::ReadInputRegisters:
            return CallText(f, {"ctx", Number(a.address), Number(a.count), "registers"});
        case LibraryFunction::WriteBit:
            return CallText(f, {"ctx", Number(a.address),
                                Number(record.writtenBits.empty() ? 0 : record.writtenBits[0])});
        case LibraryFunction::WriteRegister:
            return CallText(
                f, {"ctx", Number(a.address),
                    HexWord(record.writtenRegisters.empty() ? 0 : record.writtenRegisters[0])});
        case LibraryFunction::WriteBits:
        case LibraryFunction::WriteRegisters:
            return CallText(f, {"ctx", Number(a.address), Number(a.count), "values"});
        case LibraryFunction::SetResponseTimeout:
        case LibraryFunction::SetByteTimeout:
            return CallText(f, {"ctx", Number(a.seconds), Number(a.microseconds)});
        case LibraryFunction::NewTcpPi:
            return CallText(f, {CStringLiteral(a.node), CStringLiteral(a.service)});
        case LibraryFunction::ReportSlaveId:
            return CallText(f, {"ctx", Number(a.count), "identity"});
        case LibraryFunction::MaskWriteRegister:
            return CallText(f, {"ctx", Number(a.address), HexWord(a.andMask), HexWord(a.orMask)});
        case LibraryFunction::WriteAndReadRegisters:
            return CallText(f, {"ctx", Number(a.writeAddress), Number(a.writeCount), "values",
                                Number(a.address), Number(a.count), "registers"});
        case LibraryFunction::SendRawRequest:
            return CallText(f, {"ctx", "values", Number(a.count)});
        case LibraryFunction::ReceiveConfirmation:
            return CallText(f, {"ctx", "confirmation"});
        case LibraryFunction::RtuSetSerialMode:
        case LibraryFunction::RtuSetRts:
            return CallText(f, {"ctx", Number(a.mode)});
        case LibraryFunction::RtuSetRtsDelay:
            return CallText(f, {"ctx", Number(a.rtsDelay)});
        case LibraryFunction::RtuGetSerialMode:
        case LibraryFunction::RtuGetRts:
        case LibraryFunction::RtuGetRtsDelay:
            return CallText(f, {"ctx"});
    }
    return {};
}

// A multiple write's values as the initializer of a C array, at least one element: a count
// beyond the values the session had is one the library refuses before it reads any.
template <typename Element, typename Format>
std::string ArrayInitializer(const std::vector<Element>& values, Format format) {
    std::string text = "{";
    if (values.empty()) text += format(0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) text += i % kValuesPerLine == 0 ? ",\n            " : ", ";
        text += format(values[i]);
    }
    text += '}';
    return text;
}

// The window's guard of a data call, as C: its start addresses and counts, and for the one call
// that reads a null context, the context.
std::string Guard(const CallRecord& record) {
    const CallArguments& a = record.arguments;
    const CallShape shape = FunctionRow(record.function).shape;
    const bool takesCount = shape == CallShape::Read || shape == CallShape::MultipleWrite;
    std::string guard =
        "may_call(ctx, " + Number(a.address) + ", " + Number(takesCount ? a.count : 0) + ")";
    if (record.function == LibraryFunction::WriteAndReadRegisters) {
        guard += " && may_call(ctx, " + Number(a.writeAddress) + ", " + Number(a.writeCount) + ")";
    }
    if (record.function == LibraryFunction::MaskWriteRegister) {
        guard = "(ctx != NULL || (errno = EINVAL, 0)) && " + guard;
    }
    return guard;
}

// What a call's return value must be for the window to have called it a success.
std::string SuccessTest(const CallRecord& record) {
    switch (FunctionRow(record.function).shape) {
        case CallShape::Read:
        case CallShape::MultipleWrite:
            return "ret == " + Number(record.arguments.count);
        case CallShape::SingleWrite:
            return "ret == 1";
        default:
            return "ret != -1";
    }
}

// The buffer a read reads into.
bool ReadsBits(LibraryFunction function) {
    return function == LibraryFunction::ReadBits || function == LibraryFunction::ReadInputBits;
}

class ProgramWriter {
public:
    explicit ProgramWriter(int creations) : creations_(creations) {}

    // number: the record's row in the session, from 1.
    void Write(const CallRecord& record, int number, bool setsUp);
    std::string Program() const;

private:
    void WriteCreation(const CallRecord& record, int number);
    void WriteNoResult(const CallRecord& record);
    void WriteReturnValue(const CallRecord& record, int number);
    void WriteRefused(const CallRecord& record);
    void WriteCompare(const CallRecord& record, int number, std::string_view ret);
    std::string Declarations() const;

    int creations_ = 0;
    int created_ = 0;  // creations written so far
    std::string body_;
    bool contextUsed_ = false;
    bool compares_ = false;
    bool returnValues_ = false;
    bool creationLines_ = false;
    bool guards_ = false;
    bool bits_ = false;
    bool registers_ = false;
    bool identity_ = false;
    bool confirmation_ = false;
};

void ProgramWriter::Write(const CallRecord& record, int number, bool setsUp) {
    const CallShape shape = FunctionRow(record.function).shape;
    char started[32];
    std::snprintf(started, sizeof started, "%02d:%02d:%02d.%03d", record.started.hour % 100,
                  record.started.minute % 100, record.started.second % 100,
                  record.started.millisecond % 1000);
    std::string shown;
    for (const char16_t c : record.status) {
        if (c != u'\n') shown += c < 0x80 ? static_cast<char>(c) : '?';
    }
    body_ += "\n    /* Row " + Number(number) + ", at " + started + ": " +
             FunctionName(record.function) +
             (setsUp ? ", before the rows copied: their context's set-up" : "") +
             "\n     * The session showed: " + CCommentText(shown) + " */\n";
    // A data call the window's guard refused is refused by the same guard here.
    if (!record.reachedLibrary && !IsDataCall(shape)) {
        WriteRefused(record);
        return;
    }
    contextUsed_ = true;
    switch (shape) {
        case CallShape::Creation:
            WriteCreation(record, number);
            return;
        case CallShape::NoResult:
            WriteNoResult(record);
            return;
        default:
            WriteReturnValue(record, number);
            return;
    }
}

void ProgramWriter::WriteCreation(const CallRecord& record, int number) {
    creationLines_ = true;
    body_ += "    ctx = created[" + Number(created_++) + "] = " + CallExpression(record) + ";\n";
    body_ += "    print_creation(ctx != NULL);\n";
    WriteCompare(record, number, "ctx != NULL ? 0 : -1");
}

void ProgramWriter::WriteNoResult(const CallRecord& record) {
    if (record.function == LibraryFunction::Free) {
        // As the window does: no call without a context, and the context is gone after it.
        body_ += "    if (ctx != NULL) {\n        " + CallExpression(record) + ";\n        ctx = ";
        if (created_ > 0) body_ += "created[" + Number(created_ - 1) + "] = ";
        body_ += "NULL;\n    }\n";
    } else {
        body_ += "    " + CallExpression(record) + ";\n";
    }
    body_ += "    printf(\"No return value\\n\");\n";
}

void ProgramWriter::WriteReturnValue(const CallRecord& record, int number) {
    returnValues_ = true;
    const CallShape shape = FunctionRow(record.function).shape;
    const CallArguments& a = record.arguments;
    std::string call = CallExpression(record);
    if (IsDataCall(shape)) {
        guards_ = true;
        call = Guard(record) + " ? " + call + " : -1";
    } else if (EmptiesLineFirst(shape)) {
        body_ += "    if (ctx != NULL)\n        modbus_flush(ctx);\n";
    }
    if (record.function == LibraryFunction::ReportSlaveId) {
        identity_ = true;
    } else if (record.function == LibraryFunction::ReceiveConfirmation) {
        confirmation_ = true;
    }
    if (record.function == LibraryFunction::SendRawRequest) {
        body_ += "    {\n        static const uint8_t values[] = " +
                 ArrayInitializer(record.bytes, [](unsigned v) { return Number(v); }) +
                 ";\n        ret = " + call + ";\n    }\n";
    } else if (record.function == LibraryFunction::WriteBits) {
        body_ += "    {\n        static const uint8_t values[] = " +
                 ArrayInitializer(record.writtenBits, [](unsigned v) { return Number(v); }) +
                 ";\n        ret = " + call + ";\n    }\n";
    } else if (record.function == LibraryFunction::WriteRegisters ||
               record.function == LibraryFunction::WriteAndReadRegisters) {
        body_ += "    {\n        static const uint16_t values[] = " +
                 ArrayInitializer(record.writtenRegisters, HexWord) + ";\n        ret = " + call +
                 ";\n    }\n";
    } else {
        body_ += "    ret = " + call + ";\n";
    }
    const std::string success = SuccessTest(record);
    body_ += "    print_return_value(ret, " + success + ");\n";
    if (shape == CallShape::Read && a.count > 0) {
        const bool bits = ReadsBits(record.function);
        (bits ? bits_ : registers_) = true;
        body_ += "    if (" + success + ")\n        " +
                 (bits ? "print_bits(bits, " : "print_registers(registers, ") + Number(a.count) +
                 ");\n";
    }
    WriteCompare(record, number, "ret");
}

// A call the session's window refused before the library saw it, for arguments it could not
// pass or a link it could not have: it is not made here either, and shows the same line.
void ProgramWriter::WriteRefused(const CallRecord& record) {
    body_ += "    /* Refused untried in the session, with error number " +
             Number(record.errorNumber) + ". */\n";
    body_ += "    errno = " + Number(record.errorNumber) + ";\n";
    if (FunctionRow(record.function).shape == CallShape::Creation) {
        // The window lets go of the context it held, as a failed creation does.
        contextUsed_ = true;
        creationLines_ = true;
        body_ += "    ctx = NULL;\n    print_creation(0);\n";
        return;
    }
    returnValues_ = true;
    body_ += "    print_return_value(-1, 0);\n";
}

void ProgramWriter::WriteCompare(const CallRecord& record, int number, std::string_view ret) {
    compares_ = true;
    body_ += "    compare(" + Number(number) + ", \"" + FunctionName(record.function) + "\", " +
             std::string(ret) + ", " + Number(record.ret) + ");\n";
}

std::string ProgramWriter::Declarations() const {
    std::string text;
    if (contextUsed_) text += "    modbus_t *ctx = NULL; /* the context the calls are made on */\n";
    if (creations_ > 0) {
        text +=
            "    /* Each creation's context until it is freed; the program frees the rest. */\n";
        text += "    modbus_t *created[" + Number(creations_) + "] = {NULL};\n";
    }
    if (returnValues_) text += "    int ret;\n";
    if (bits_) text += "    uint8_t bits[MODBUS_MAX_READ_BITS];\n";
    if (registers_) text += "    uint16_t registers[MODBUS_MAX_READ_REGISTERS];\n";
    if (identity_) text += "    uint8_t identity[MODBUS_MAX_PDU_LENGTH];\n";
    if (confirmation_) text += "    uint8_t confirmation[MODBUS_TCP_MAX_ADU_LENGTH];\n";
    return text;
}

std::string ProgramWriter::Program() const {
    std::string text = "#include <errno.h>\n#include <stdint.h>\n#include <stdio.h>\n\n";
    text += "#include <modbus.h>\n\n";
    if (compares_) text += kCompare;
    if (returnValues_) text += kReturnValueStatus;
    if (creationLines_) text += kCreationStatus;
    if (guards_) text += kDataGuard;
    if (bits_) text += kBitValues;
    if (registers_) text += kRegisterValues;
    text += "int main(void)\n{\n" + Declarations() + body_;
    if (creations_ > 0) {
        text += "\n    /* What the session left unfreed; nothing is printed for it. */\n";
        text += "    for (int i = 0; i < " + Number(creations_) + "; ++i) {\n";
        text += "        if (created[i] != NULL) {\n";
        text += "            modbus_close(created[i]);\n";
        text += "            modbus_free(created[i]);\n";
        text += "        }\n    }\n";
    }
    text += compares_ ? "    return differed;\n}\n" : "    return 0;\n}\n";
    return text;
}

std::string OpeningComment(const SessionFacts& facts, bool hasCalls) {
    std::string text = "/*\n * The library calls of a " + CCommentText(facts.program) +
                       " session of " + CCommentText(facts.date) + ", made again with libmodbus\n";
    text += " * (the session's was libmodbus " + CCommentText(facts.libraryVersion) + ").\n *\n";
    if (hasCalls) {
        text +=
            " * The calls are made in the same order with the same arguments. After each, the\n"
            " * program prints the status line the session's window showed, and after a read the\n"
            " * values read as the window showed them. It returns 0 when every call returned what\n"
            " * it returned in the session, and 1 otherwise, naming on stderr each call that did\n"
            " * not.\n *\n";
    } else {
        text += " * The rows copied held no library call, so the program makes none.\n *\n";
    }
    text +=
        " * Build: cc -Wall -Wextra -Werror session.c $(pkg-config --cflags --libs libmodbus)\n";
    text += " */\n\n";
    return text;
}

// The rows the program makes: those before the first row copied that set up its context, each
// marked, then the rows copied.
std::vector<std::pair<std::size_t, bool>> RowsToWrite(std::span<const CallRecord> session,
                                                      std::span<const std::size_t> rows) {
    std::vector<std::pair<std::size_t, bool>> written;
    const std::optional<std::size_t> creation =
        rows.empty() ? std::nullopt : CreationOfRow(session, rows.front());
    if (creation) {
        written.emplace_back(*creation, true);
        for (std::size_t row = *creation + 1; row < rows.front(); ++row) {
            const LibraryFunction f = session[row].function;
            if (f == LibraryFunction::SetSlave || f == LibraryFunction::SetResponseTimeout ||
                f == LibraryFunction::SetByteTimeout || f == LibraryFunction::Connect ||
                f == LibraryFunction::Close) {
                written.emplace_back(row, true);
            }
        }
    }
    for (const std::size_t row : rows) {
        if (row < session.size()) written.emplace_back(row, false);
    }
    return written;
}

}  // namespace

std::string SessionProgram(std::span<const CallRecord> session, std::span<const std::size_t> rows,
                           const SessionFacts& facts) {
    const std::vector<std::pair<std::size_t, bool>> written = RowsToWrite(session, rows);
    if (written.empty()) {
        return OpeningComment(facts, false) +
               "#include <stdio.h>\n\nint main(void)\n{\n"
               "    printf(\"The rows copied held no library call.\\n\");\n"
               "    return 0;\n}\n";
    }
    int creations = 0;
    for (const auto& [row, setsUp] : written) {
        if (FunctionRow(session[row].function).shape == CallShape::Creation) ++creations;
    }
    ProgramWriter writer(creations);
    for (const auto& [row, setsUp] : written) {
        writer.Write(session[row], static_cast<int>(row) + 1, setsUp);
    }
    return OpeningComment(facts, true) + writer.Program();
}

std::string SessionProgram(std::span<const CallRecord> session, const SessionFacts& facts) {
    std::vector<std::size_t> rows(session.size());
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
    return SessionProgram(session, rows, facts);
}
