// The program a session copies, for building and running it elsewhere (the Windows build under
// Wine): the session against a simulated slave at 127.0.0.1:PORT, in its first state
// (each holding register holding its address): create, connect, read 10 registers at 0, write
// 0x1234 to register 3, read again three times by a repeat 10 ms apart, close and free.
// Usage: copied-session PORT         the C source, on stdout
//        copied-session --expected   what it prints when run

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <numeric>
#include <vector>

#include "core/SessionProgram.h"

namespace {

constexpr int kRead = 10;
constexpr int kWritten = 3;
constexpr std::uint16_t kValue = 0x1234;
constexpr Repetition kRepeat{.series = 1, .intervalMs = 10, .plannedCount = 3};

CallRecord Record(LibraryFunction function, CallArguments arguments, int ret,
                  const std::u16string& status) {
    CallRecord record;
    record.function = function;
    record.arguments = std::move(arguments);
    record.ret = ret;
    record.status = status;
    return record;
}

std::vector<CallRecord> Session(int port) {
    std::vector<std::uint16_t> before(kRead);
    std::iota(before.begin(), before.end(), 0);
    std::vector<std::uint16_t> after = before;
    after[kWritten] = kValue;
    using F = LibraryFunction;
    std::vector<CallRecord> session{
        Record(F::NewTcp, {.ipAddress = "127.0.0.1", .port = port}, 0, u"errno = 0 : No error\n"),
        Record(F::Connect, {}, 0, u"ret = 0 : No error\n"),
        Record(F::ReadRegisters, {.address = 0, .count = kRead}, kRead, u"ret = 10 : No error\n"),
        Record(F::WriteRegister, {.address = kWritten, .count = 1}, 1, u"ret = 1 : No error\n"),
        Record(F::ReadRegisters, {.address = 0, .count = kRead}, kRead, u"ret = 10 : No error\n"),
        Record(F::ReadRegisters, {.address = 0, .count = kRead}, kRead, u"ret = 10 : No error\n"),
        Record(F::ReadRegisters, {.address = 0, .count = kRead}, kRead, u"ret = 10 : No error\n"),
        Record(F::Close, {}, 0, u"No return value\n"),
        Record(F::Free, {}, 0, u"No return value\n")};
    session[2].readRegisters = before;
    session[3].writtenRegisters = {kValue};
    for (std::size_t row = 4; row < 7; ++row) {
        session[row].readRegisters = after;
        session[row].repetition = kRepeat;
    }
    return session;
}

void PrintRegisters(const std::vector<std::uint16_t>& registers) {
    for (const std::uint16_t value : registers) std::printf("%04x ", value);
    std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: copied-session PORT | --expected\n";
        return 2;
    }
    if (std::strcmp(argv[1], "--expected") == 0) {
        for (const CallRecord& record : Session(0)) {
            for (const char16_t c : record.status) std::putchar(static_cast<char>(c));
            if (!record.readRegisters.empty()) PrintRegisters(record.readRegisters);
        }
        return 0;
    }
    std::cout << SessionProgram(Session(std::atoi(argv[1])), {"Nettap", "2027-01-03", "3.1.6"});
    return 0;
}
