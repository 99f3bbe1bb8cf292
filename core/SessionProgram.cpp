/*
 * Turns rows of a recorded session into the text of a C program that makes their libmodbus calls
 * again and compares what they return. SessionProgram has RowsToWrite choose the rows, then hands
 * ProgramWriter either one record or a run of repetitions at a time. The writer appends statements
 * to body_ and sets flags for the helpers and variables they use. Program() puts the text together
 * from those flags, so it has to come after the last row is written.
 */
#include "SessionProgram.h"

#include <algorithm>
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

// compare_repetition sets differed, which kCompare declares, so this text can only stand after
// that one.
constexpr std::string_view kCompareRepetition =
    R"(/* Says so on stderr when repetition `i` (from 0) of the `count` a loop makes, the session's
 * row `row` + `i`, returned otherwise here. */
static void compare_repetition(int row, int i, int count, const char *function, int ret,
                               int recorded)
{
    if (ret != recorded) {
        fprintf(stderr,
                "row %d (repetition %d of %d), %s, returned %d; in the session it returned %d\n",
                row + i, i + 1, count, function, ret, recorded);
        differed = 1;
    }
}

)";

// Before every include: POSIX's clock and sleep are declared whatever C standard the compiler
// follows.
constexpr std::string_view kPosixClock = R"(#if !defined(_WIN32) && !defined(_POSIX_C_SOURCE)
#define _POSIX_C_SOURCE 200809L
#endif

)";

// Needed by kIntervalWait alone: windows.h for GetTickCount64 and Sleep, time.h for clock_gettime
// and nanosleep.
constexpr std::string_view kClockHeaders = R"(#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

)";

// The rest of a wait is split for nanosleep into seconds and nanoseconds: 1500 ms become 1 s and
// 500000000 ns. The comparison comes before the subtraction because the numbers are unsigned and a
// late call would wrap to a huge wait.
constexpr std::string_view kIntervalWait =
    R"(/* Milliseconds on a clock that only goes forward, for a repeat's intervals. */
static unsigned long long now_ms(void)
{
#ifdef _WIN32
    return GetTickCount64();
#else
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (unsigned long long)now.tv_sec * 1000 + (unsigned long long)now.tv_nsec / 1000000;
#endif
}

/* Waits until `interval` ms have passed since `start`: the session's repeat started its calls an
 * interval apart, or at once when the call before took longer. */
static void wait_interval(unsigned long long start, unsigned interval)
{
    const unsigned long long elapsed = now_ms() - start;
    if (elapsed < interval) {
        const unsigned long long rest = interval - elapsed;
#ifdef _WIN32
        Sleep((DWORD)rest);
#else
        const struct timespec pause = {(time_t)(rest / 1000), (long)(rest % 1000 * 1000000)};
        nanosleep(&pause, NULL);
#endif
    }
}

)";

// errno is read here, so the generated call to this helper has to follow the library call before
// anything else can change it.
constexpr std::string_view kReturnValueStatus =
    R"(/* The status line of a call that returns a value. */
static void print_return_value(int ret, int success)
{
    printf("ret = %d : %s\n", ret, success ? "No error" : modbus_strerror(errno));
}

)";

// A successful call need not clear errno, so success prints 0 instead of whatever an earlier
// failure left there.
constexpr std::string_view kCreationStatus = R"(/* The status line of a context's creation. */
static void print_creation(int success)
{
    printf("errno = %d : %s\n", success ? 0 : errno, success ? "No error" : modbus_strerror(errno));
}

)";

// A null ctx with numbers in range passes: the slave check and the flush are skipped and the
// library call itself meets the null. An address of 65537 is stopped here, since its low 16 bits
// would name address 1.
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

// The count passed is the one asked for, not the one returned. That holds because the generated
// code prints only after testing that the two are equal.
constexpr std::string_view kBitValues = R"(/* The bits read, as the window showed them. */
static void print_bits(const uint8_t *bits, int count)
{
    for (int i = 0; i < count; ++i)
        printf("%x ", bits[i]);
    printf("\n");
}

)";

// Four digits at least, so 10 prints as "000a", the same width the window's register display uses.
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

// long long holds every int and every 32-bit unsigned value unchanged, so one function serves
// both. WriteRepetitions also passes it to ArrayInitializer as the format.
std::string Number(long long value) {
    return std::to_string(value);
}

// The mask keeps the text at four digits, which is what makes the buffer, sized from "0xFFFF" with
// its terminator, large enough: 10 gives "0x000A".
std::string HexWord(unsigned value) {
    char text[sizeof "0xFFFF"];
    std::snprintf(text, sizeof text, "0x%04X", value & 0xFFFF);
    return text;
}

// A character argument, quoted where it is a letter or digit and as its number otherwise.
std::string CharacterArgument(char c) {
    // isalnum is undefined for negative values other than EOF, hence the cast. Since quotes and
    // backslashes are written as numbers, no character needs an escape: 'N' stays 'N', a single
    // quote becomes 39.
    if (std::isalnum(static_cast<unsigned char>(c))) return std::string{'\'', c, '\''};
    return Number(static_cast<unsigned char>(c));
}

// Joins ready-made C texts: function f with "ctx" and "17" gives f(ctx, 17). Arguments are not
// escaped here, so strings must already be C literals.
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
    // The buffer names used below have to match other generated text: bits, registers, identity
    // and confirmation are declared by Declarations(), while values is the array ReturnValueCall
    // opens a block for.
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
            // A record without a stored value is written as 0, because indexing the empty vector
            // would be undefined.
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
            // libmodbus takes the write part first and the read part second; address and count
            // hold the read part.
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
    // Reached only by a value that has no case. The switch has no default, so compilers that check
    // enum switches can point out a function added without one.
    return {};
}

// A multiple write's values as the initializer of a C array, at least one element: a count
// beyond the values the session had is one the library refuses before it reads any.
template <typename Element, typename Format>
std::string ArrayInitializer(const std::vector<Element>& values, Format format) {
    // Separators go in front of each value but the first, so none is left at the end. With 16
    // values to a line, the values at index 16, 32 and so on start a new one.
    std::string text = "{";
    // C before C23 has no empty initializer, so an empty list becomes {0} or {0x0000}, depending
    // on the format.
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
    // Reading 10 values from address 100 gives may_call(ctx, 100, 10). Shapes without a count pass
    // 0, which is always within range.
    const CallArguments& a = record.arguments;
    const CallShape shape = FunctionRow(record.function).shape;
    const bool takesCount = shape == CallShape::Read || shape == CallShape::MultipleWrite;
    std::string guard =
        "may_call(ctx, " + Number(a.address) + ", " + Number(takesCount ? a.count : 0) + ")";
    // This call has two ranges, so both are tested. The && stops at the first refusal, whose errno
    // then stands.
    if (record.function == LibraryFunction::WriteAndReadRegisters) {
        guard += " && may_call(ctx, " + Number(a.writeAddress) + ", " + Number(a.writeCount) + ")";
    }
    if (record.function == LibraryFunction::MaskWriteRegister) {
        // The comma expression sets errno and yields 0, so a null context ends the condition
        // before the library is called. It has to stand in front, as may_call lets a null context
        // through.
        guard = "(ctx != NULL || (errno = EINVAL, 0)) && " + guard;
    }
    return guard;
}

// What a call's return value must be for the window to have called it a success.
std::string SuccessTest(const CallRecord& record) {
    // The text tests the generated variable ret. Where a count was asked for, only that same
    // number is a success: a read of 10 must return 10.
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

// When a call started, as hh:mm:ss.mmm.
std::string StartedText(const LocalTime& started) {
    // The remainders hold the fields to two and three digits, so a usual time takes 12 characters
    // and its terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", started.hour % 100,
                  started.minute % 100, started.second % 100, started.millisecond % 1000);
    return text;
}

// A status line as a comment shows it: without its line end, ASCII only.
std::string ShownStatus(const CallRecord& record) {
    std::string shown;
    // Works on UTF-16 units, so a character outside the basic plane shows as two question marks.
    for (const char16_t c : record.status) {
        if (c != u'\n') shown += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return CCommentText(shown);
}

// The statements, one block deeper.
std::string Indented(std::string_view statements) {
    // Blank lines get no trailing spaces. An unfinished last line is indented as well.
    std::string text;
    bool lineStart = true;
    for (const char c : statements) {
        if (lineStart && c != '\n') text += "    ";
        text += c;
        lineStart = c == '\n';
    }
    return text;
}

// The buffer a read reads into.
bool ReadsBits(LibraryFunction function) {
    return function == LibraryFunction::ReadBits || function == LibraryFunction::ReadInputBits;
}

// Collects the statements of main and notes what they depend on. Rows must be written in session
// order, since created_ and lastSeries_ carry over from one to the next. The number given to the
// constructor must cover every creation written, because it sizes the generated array created.
class ProgramWriter {
public:
    explicit ProgramWriter(int creations) : creations_(creations) {}

    // number: the record's row in the session, from 1.
    void Write(const CallRecord& record, int number, bool setsUp);
    // Repetitions of one repeat, rows of the session one after another from the row `number`,
    // as one loop.
    void WriteRepetitions(std::span<const CallRecord> repetitions, int number);
    // Gives the whole source after the opening comment; it changes nothing, but is complete only
    // once all rows are written.
    std::string Program() const;
    bool Repeats() const { return repetitions_; }

private:
    void WriteCreation(const CallRecord& record, int number);
    void WriteNoResult(const CallRecord& record);
    void WriteReturnValue(const CallRecord& record, int number);
    // The statements that make a call that returns a value and print its lines.
    std::string ReturnValueCall(const CallRecord& record);
    void WriteRefused(const CallRecord& record);
    void WriteCompare(const CallRecord& record, int number, std::string_view ret);
    std::string Declarations() const;

    // The size of created in the generated program. Creations refused untried are counted too, and
    // their slots stay NULL.
    int creations_ = 0;
    int created_ = 0;  // creations written so far
    // The statements of main, indented by four spaces, without the declarations that go before
    // them.
    std::string body_;
    // These flags exist because the build line in the opening comment uses -Wall -Wextra -Werror:
    // there an unused variable or static function stops the build.
    bool contextUsed_ = false;
    bool compares_ = false;
    bool repetitions_ = false;
    bool waits_ = false;
    // Series 0 means no repeat, so the first loop written is never taken for the continuation of
    // another.
    std::uint32_t lastSeries_ = 0;  // of the last loop written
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
    body_ += "\n    /* Row " + Number(number) + ", at " + StartedText(record.started) + ": " +
             FunctionName(record.function) +
             (setsUp ? ", before the rows copied: their context's set-up" : "") +
             "\n     * The session showed: " + ShownStatus(record) + " */\n";
    // A data call the window's guard refused is refused by the same guard here.
    if (!record.reachedLibrary && !IsDataCall(shape)) {
        // Leaves before contextUsed_ is set, as a refused call other than a creation does not
        // mention ctx.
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
    // The pointer is kept twice: ctx is the context later calls use, and created remembers it for
    // the clean-up at the end of main, even after another creation has replaced ctx. The first
    // creation takes created[0].
    body_ += "    ctx = created[" + Number(created_++) + "] = " + CallExpression(record) + ";\n";
    body_ += "    print_creation(ctx != NULL);\n";
    // A creation gives a pointer, while the session recorded a number, so the pointer is turned
    // into 0 or -1 to be comparable.
    WriteCompare(record, number, "ctx != NULL ? 0 : -1");
}

void ProgramWriter::WriteNoResult(const CallRecord& record) {
    if (record.function == LibraryFunction::Free) {
        // As the window does: no call without a context, and the context is gone after it.
        body_ += "    if (ctx != NULL) {\n        " + CallExpression(record) + ";\n        ctx = ";
        // The slot of the latest creation is cleared along with ctx; otherwise the loop at the end
        // of main would free the same context again. After two creations this writes created[1] =
        // NULL. Without a creation there is no slot to clear.
        if (created_ > 0) body_ += "created[" + Number(created_ - 1) + "] = ";
        body_ += "NULL;\n    }\n";
    } else {
        body_ += "    " + CallExpression(record) + ";\n";
    }
    // Printed whether or not a context was there to free.
    body_ += "    printf(\"No return value\\n\");\n";
}

void ProgramWriter::WriteReturnValue(const CallRecord& record, int number) {
    body_ += ReturnValueCall(record);
    WriteCompare(record, number, "ret");
}

// Returns the text instead of appending it to body_, so that WriteRepetitions can indent it for
// its loop. It still sets the flags as a side effect.
std::string ProgramWriter::ReturnValueCall(const CallRecord& record) {
    returnValues_ = true;
    std::string body;
    const CallShape shape = FunctionRow(record.function).shape;
    const CallArguments& a = record.arguments;
    std::string call = CallExpression(record);
    if (IsDataCall(shape)) {
        guards_ = true;
        // The guard's && binds tighter than ?:, so no parentheses are needed. A refusal yields -1
        // with errno set, just as a failed library call would, and the lines after it need not
        // tell them apart.
        call = Guard(record) + " ? " + call + " : -1";
    } else if (EmptiesLineFirst(shape)) {
        // Data calls are flushed inside may_call; the other shapes that need an emptied line get
        // it written out here.
        body += "    if (ctx != NULL)\n        modbus_flush(ctx);\n";
    }
    if (record.function == LibraryFunction::ReportSlaveId) {
        identity_ = true;
    } else if (record.function == LibraryFunction::ReceiveConfirmation) {
        confirmation_ = true;
    }
    if (record.function == LibraryFunction::SendRawRequest) {
        // The braces give each write its own array named values, so several writes, with different
        // element types, can follow one another in main. ret is declared outside them and keeps
        // the result.
        body += "    {\n        static const uint8_t values[] = " +
                ArrayInitializer(record.bytes, [](unsigned v) { return Number(v); }) +
                ";\n        ret = " + call + ";\n    }\n";
    } else if (record.function == LibraryFunction::WriteBits) {
        body += "    {\n        static const uint8_t values[] = " +
                ArrayInitializer(record.writtenBits, [](unsigned v) { return Number(v); }) +
                ";\n        ret = " + call + ";\n    }\n";
    } else if (record.function == LibraryFunction::WriteRegisters ||
               record.function == LibraryFunction::WriteAndReadRegisters) {
        body += "    {\n        static const uint16_t values[] = " +
                ArrayInitializer(record.writtenRegisters, HexWord) + ";\n        ret = " + call +
                ";\n    }\n";
    } else {
        body += "    ret = " + call + ";\n";
    }
    const std::string success = SuccessTest(record);
    // Comes straight after the call, while errno still belongs to it.
    body += "    print_return_value(ret, " + success + ");\n";
    if (shape == CallShape::Read && a.count > 0) {
        const bool bits = ReadsBits(record.function);
        (bits ? bits_ : registers_) = true;
        // The success test guards the print because a failed read leaves the buffer without the
        // values asked for.
        body += "    if (" + success + ")\n        " +
                (bits ? "print_bits(bits, " : "print_registers(registers, ") + Number(a.count) +
                ");\n";
    }
    return body;
}

// The comment above a loop of repetitions: their rows, the repeat they were made by, and each
// status line they showed with how often.
std::string RepetitionsComment(std::span<const CallRecord> repetitions, int number) {
    // At least one repetition is required. Facts about the repeat come from the first record, as
    // all of them share its series.
    const CallRecord& first = repetitions.front();
    const Repetition& repeat = first.repetition;
    const auto count = static_cast<long long>(repetitions.size());
    // The last row is number + count - 1: 10 repetitions from row 5 are rows 5 to 14.
    std::string text = "\n    /* Rows " + Number(number) + " to " + Number(number + count - 1) +
                       ", from " + StartedText(first.started) + " to " +
                       StartedText(repetitions.back().started) + ": " +
                       FunctionName(first.function) + ", " + Number(count) +
                       " times\n     * by the session's repeat " + Number(repeat.series);
    // A planned count of 0 is left out of the text.
    if (repeat.plannedCount != 0) text += " of " + Number(repeat.plannedCount) + " calls";
    text += repeat.intervalMs != 0 ? ", one call every " + Number(repeat.intervalMs) + " ms"
                                   : ", one call as soon as the last returned";
    // A searched list instead of a map keeps the status lines in the order they first appeared.
    std::vector<std::pair<std::string, int>> shown;  // each status line, and how often
    for (const CallRecord& record : repetitions) {
        const std::string status = ShownStatus(record);
        const auto same = std::find_if(shown.begin(), shown.end(),
                                       [&](const auto& line) { return line.first == status; });
        if (same == shown.end()) {
            shown.emplace_back(status, 1);
        } else {
            ++same->second;
        }
    }
    for (const auto& [status, times] : shown) {
        text += "\n     * The session showed, " +
                (times == 1 ? std::string("once") : Number(times) + " times") + ": " + status;
    }
    return text + " */\n";
}

// The loop body is built from the first record alone, so every repetition passed in must ask for
// the same thing. Only the return values are kept for each one.
void ProgramWriter::WriteRepetitions(std::span<const CallRecord> repetitions, int number) {
    const CallRecord& first = repetitions.front();
    const Repetition& repeat = first.repetition;
    const std::string count = Number(static_cast<long long>(repetitions.size()));
    std::vector<int> returned;
    for (const CallRecord& record : repetitions) returned.push_back(record.ret);
    contextUsed_ = true;
    // compare_repetition relies on differed from kCompare, and main returns differed only when
    // this flag is set.
    compares_ = true;
    repetitions_ = true;
    body_ += RepetitionsComment(repetitions, number);
    body_ += "    {\n        /* What each repetition returned in the session. */\n";
    body_ +=
        "        static const int returned[] = " + ArrayInitializer(returned, Number) + ";\n\n";
    body_ += "        for (int i = 0; i < " + count + "; i++) {\n";
    // A loop that goes on with the repetitions of the one before waits before its first too.
    if (repeat.intervalMs != 0) {
        waits_ = true;
        const std::string wait = "wait_interval(started, " + Number(repeat.intervalMs) + ");\n";
        // The wait sits inside the loop and measures from the start of the call before. The first
        // repetition of a new series has no such call, so it is made at once.
        body_ += repeat.series == lastSeries_ ? "            " + wait
                                              : "            if (i > 0)\n                " + wait;
        // Taken after the wait and before the call, so intervals run from start to start: with
        // 1000 ms between calls and a call that took 300, the next wait is 700.
        body_ += "            started = now_ms();\n";
    }
    // The statements come indented for main by 4 columns; two more levels put them at 12, inside
    // the block and its loop.
    body_ += Indented(Indented(ReturnValueCall(first)));
    // The first row goes in unchanged, and the helper adds i to name the row that differed.
    body_ += "            compare_repetition(" + Number(number) + ", i, " + count + ", \"" +
             FunctionName(first.function) + "\", ret, returned[i]);\n        }\n    }\n";
    // Set only now, because the choice of wait above compares with the loop written before this
    // one.
    lastSeries_ = repeat.series;
}

// A call the session's window refused before the library saw it, for arguments it could not
// pass or a link it could not have: it is not made here either, and shows the same line.
void ProgramWriter::WriteRefused(const CallRecord& record) {
    body_ += "    /* Refused untried in the session, with error number " +
             Number(record.errorNumber) + ". */\n";
    // With errno set to the recorded number, the print helper finds the same error text as after a
    // real failure.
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
    // The ret text may be a whole expression, as for a creation; as a function argument it needs
    // no parentheses.
    body_ += "    compare(" + Number(number) + ", \"" + FunctionName(record.function) + "\", " +
             std::string(ret) + ", " + Number(record.ret) + ");\n";
}

std::string ProgramWriter::Declarations() const {
    std::string text;
    if (contextUsed_) text += "    modbus_t *ctx = NULL; /* the context the calls are made on */\n";
    if (creations_ > 0) {
        text +=
            "    /* Each creation's context until it is freed; the program frees the rest. */\n";
        // {NULL} clears every element, so slots no creation has filled are skipped at the end.
        text += "    modbus_t *created[" + Number(creations_) + "] = {NULL};\n";
    }
    if (returnValues_) text += "    int ret;\n";
    if (waits_) text += "    unsigned long long started = 0; /* a repetition's start, in ms */\n";
    // These are libmodbus's own limits. It refuses a longer read before writing to the buffer, so
    // a large recorded count cannot overrun it.
    if (bits_) text += "    uint8_t bits[MODBUS_MAX_READ_BITS];\n";
    if (registers_) text += "    uint16_t registers[MODBUS_MAX_READ_REGISTERS];\n";
    if (identity_) text += "    uint8_t identity[MODBUS_MAX_PDU_LENGTH];\n";
    if (confirmation_) text += "    uint8_t confirmation[MODBUS_TCP_MAX_ADU_LENGTH];\n";
    return text;
}

std::string ProgramWriter::Program() const {
    // Has to open the source: the feature macro has no effect on system headers already included.
    std::string text = waits_ ? std::string(kPosixClock) : std::string();
    text += "#include <errno.h>\n#include <stdint.h>\n#include <stdio.h>\n\n";
    text += "#include <modbus.h>\n\n";
    if (waits_) text += kClockHeaders;
    // From here the order matters: the helpers come after the headers they use, and kCompare
    // before kCompareRepetition, which needs its differed.
    if (compares_) text += kCompare;
    if (repetitions_) text += kCompareRepetition;
    if (returnValues_) text += kReturnValueStatus;
    if (creationLines_) text += kCreationStatus;
    if (guards_) text += kDataGuard;
    if (bits_) text += kBitValues;
    if (registers_) text += kRegisterValues;
    if (waits_) text += kIntervalWait;
    // Declarations() reads the flags set while body_ was written, yet its text goes first.
    text += "int main(void)\n{\n" + Declarations() + body_;
    // Frees every context still in created, including those a later creation replaced in ctx.
    // Freed and failed ones are NULL and passed over.
    if (creations_ > 0) {
        text += "\n    /* What the session left unfreed; nothing is printed for it. */\n";
        text += "    for (int i = 0; i < " + Number(creations_) + "; ++i) {\n";
        text += "        if (created[i] != NULL) {\n";
        text += "            modbus_close(created[i]);\n";
        text += "            modbus_free(created[i]);\n";
        text += "        }\n    }\n";
    }
    // differed exists only when kCompare was written, so a program without comparisons returns 0.
    text += compares_ ? "    return differed;\n}\n" : "    return 0;\n}\n";
    return text;
}

// The facts come from the session, so they go through CCommentText before they enter the comment.
// Without calls, the paragraphs on order and return value are replaced by one sentence.
std::string OpeningComment(const SessionFacts& facts, bool hasCalls, bool repeats) {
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
        if (repeats) {
            text +=
                " * A call the session repeated is made in a loop, as many times and as far\n"
                " * apart.\n *\n";
        }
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
    // The first entry of rows is taken as the earliest. Without a creation before it nothing is
    // added, and ctx keeps whatever the copied rows give it.
    const std::optional<std::size_t> creation =
        rows.empty() ? std::nullopt : CreationOfRow(session, rows.front());
    if (creation) {
        written.emplace_back(*creation, true);
        // Only calls that shape the context or its connection are taken. With a creation at index
        // 2, a connect at 4, a read at 5 and rows {7, 8}, the result is 2 and 4 marked as set-up,
        // then 7 and 8.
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
        // Indexes beyond the session are dropped, so later code can use every entry as an index.
        if (row < session.size()) written.emplace_back(row, false);
    }
    return written;
}

// How many of the rows to write from written[i] on are repetitions of one repeat, one after
// another in the session as well: a click between two of them parts them. 0 when written[i] is no
// repetition.
std::size_t RepetitionsFrom(std::span<const CallRecord> session,
                            std::span<const std::pair<std::size_t, bool>> written, std::size_t i) {
    const std::uint32_t series = session[written[i].first].repetition.series;
    // Set-up rows are written one by one, since only Write can mark them.
    if (series == 0 || written[i].second) return 0;
    std::size_t end = i + 1;
    // Each entry must be the very next row of the session. With indexes 5, 6, 7 and 9 all of
    // series 2, the run from 5 is 3 long, and 9 forms a run of its own.
    while (end < written.size() && !written[end].second &&
           written[end].first == written[end - 1].first + 1 &&
           session[written[end].first].repetition.series == series) {
        ++end;
    }
    return end - i;
}

}  // namespace

std::string SessionProgram(std::span<const CallRecord> session, std::span<const std::size_t> rows,
                           const SessionFacts& facts) {
    const std::vector<std::pair<std::size_t, bool>> written = RowsToWrite(session, rows);
    // Without rows there is nothing to compare or free, so a fixed small program is returned and
    // no writer is set up.
    if (written.empty()) {
        return OpeningComment(facts, false, false) +
               "#include <stdio.h>\n\nint main(void)\n{\n"
               "    printf(\"The rows copied held no library call.\\n\");\n"
               "    return 0;\n}\n";
    }
    // Counted in advance because the writer needs the size of created from the start.
    int creations = 0;
    for (const auto& [row, setsUp] : written) {
        if (FunctionRow(session[row].function).shape == CallShape::Creation) ++creations;
    }
    ProgramWriter writer(creations);
    for (std::size_t i = 0; i < written.size();) {
        const auto [row, setsUp] = written[i];
        const std::size_t repetitions = RepetitionsFrom(session, written, i);
        if (repetitions == 0) {
            // Indexes count from 0 and the rows shown from 1, hence the added one.
            writer.Write(session[row], static_cast<int>(row) + 1, setsUp);
            ++i;
        } else {
            // RepetitionsFrom accepts only consecutive rows, so the run can be taken as one piece
            // of the session.
            writer.WriteRepetitions(session.subspan(row, repetitions), static_cast<int>(row) + 1);
            i += repetitions;
        }
    }
    // Repeats() is known only after the loop has written all rows, which is why the opening
    // comment is made last.
    return OpeningComment(facts, true, writer.Repeats()) + writer.Program();
}

// Copies the whole session. As nothing comes before row 0, no set-up rows are added.
std::string SessionProgram(std::span<const CallRecord> session, const SessionFacts& facts) {
    std::vector<std::size_t> rows(session.size());
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
    return SessionProgram(session, rows, facts);
}
