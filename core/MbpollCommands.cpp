#include "MbpollCommands.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "SessionContext.h"

namespace {

// What libmodbus gives a new context: a response timeout of half a second, and over TCP the unit
// ID MODBUS_TCP_SLAVE; a serial context's slave is unset.
constexpr std::uint64_t kLibraryResponseTimeoutUs = 500000;
constexpr int kSlaveUnset = -1;

// What mbpoll takes (mbpoll -h).
constexpr std::uint64_t kMbpollShortestTimeoutUs = 10000;
constexpr std::uint64_t kMbpollLongestTimeoutUs = 10000000;
constexpr int kMbpollMostValuesRead = 125;
constexpr int kMbpollLowestBaud = 1200;
constexpr int kMbpollHighestBaud = 921600;
constexpr int kMbpollLowestRtuSlave = 1;
constexpr int kHighestSlave = 255;
constexpr int kHighestAddress = 0xFFFF;
constexpr std::uint64_t kMicrosecondsPerSecond = 1000000;

bool IsTcpCreation(LibraryFunction creation) {
    return creation == LibraryFunction::NewTcp || creation == LibraryFunction::NewTcpPi;
}

// The link a row's call was made on, as the calls before it left it.
struct RowLink {
    const CallRecord* creation = nullptr;  // the creation of the context, null for none
    int slave = kSlaveUnset;
    std::uint64_t responseTimeoutUs = kLibraryResponseTimeoutUs;
};

RowLink LinkOfRow(std::span<const CallRecord> session, std::size_t row) {
    RowLink link;
    const std::optional<std::size_t> creation = CreationOfRow(session, row);
    if (!creation) return link;
    link.creation = &session[*creation];
    if (IsTcpCreation(link.creation->function)) link.slave = MODBUS_TCP_SLAVE;
    for (std::size_t i = *creation + 1; i < row; ++i) {
        const CallRecord& record = session[i];
        if (!record.reachedLibrary || record.ret == -1) continue;  // a failed set changes nothing
        if (record.function == LibraryFunction::SetSlave) link.slave = record.arguments.slave;
        if (record.function == LibraryFunction::SetResponseTimeout) {
            link.responseTimeoutUs =
                record.arguments.seconds * kMicrosecondsPerSecond + record.arguments.microseconds;
        }
    }
    return link;
}

// A word as a POSIX shell takes it back: quoted where it holds anything but plain characters.
std::string ShellWord(std::string_view word) {
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._/:-+";
    if (!word.empty() && word.find_first_not_of(kPlain) == std::string_view::npos) {
        return std::string(word);
    }
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Seconds with no more decimals than they need: 0.5, 1, 0.025.
std::string Seconds(std::uint64_t microseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%06llu",
                  static_cast<unsigned long long>(microseconds / kMicrosecondsPerSecond),
                  static_cast<unsigned long long>(microseconds % kMicrosecondsPerSecond));
    std::string seconds = text;
    seconds.erase(seconds.find_last_not_of('0') + 1);
    if (seconds.back() == '.') seconds.pop_back();
    return seconds;
}

const char* ParityName(char parity) {
    switch (parity) {
        case 'N':
            return "none";
        case 'E':
            return "even";
        case 'O':
            return "odd";
        default:
            return nullptr;
    }
}

// mbpoll's table and display for a data call (-t), whether it holds bits, and whether it writes;
// or the slave's identity, which mbpoll asks for with -u over RTU only.
struct DataKind {
    const char* type;
    bool bits;
    bool writes;
    bool identity = false;
};

std::optional<DataKind> KindOf(LibraryFunction function) {
    switch (function) {
        case LibraryFunction::ReadBits:
            return DataKind{"0", true, false};
        case LibraryFunction::ReadInputBits:
            return DataKind{"1", true, false};
        case LibraryFunction::ReadInputRegisters:
            return DataKind{"3:hex", false, false};
        case LibraryFunction::ReadRegisters:
            return DataKind{"4:hex", false, false};
        case LibraryFunction::WriteBit:
        case LibraryFunction::WriteBits:
            return DataKind{"0", true, true};
        case LibraryFunction::WriteRegister:
        case LibraryFunction::WriteRegisters:
            return DataKind{"4:hex", false, true};
        case LibraryFunction::ReportSlaveId:
            return DataKind{nullptr, false, false, true};
        default:
            return std::nullopt;
    }
}

// The calls every mbpoll command makes on its own around its data call.
bool MbpollMakesItWithin(LibraryFunction function) {
    const CallShape shape = FunctionRow(function).shape;
    return shape == CallShape::Creation || shape == CallShape::NoResult ||
           function == LibraryFunction::SetSlave || function == LibraryFunction::Connect ||
           function == LibraryFunction::SetResponseTimeout ||
           function == LibraryFunction::SetByteTimeout;
}

// The options that name the link, or why mbpoll cannot name it.
std::string LinkOptions(const RowLink& link, std::string* reason) {
    const CallRecord& creation = *link.creation;
    const CallArguments& a = creation.arguments;
    if (creation.function == LibraryFunction::NewTcp) {
        return "-m tcp -a " + std::to_string(link.slave) + " -p " + std::to_string(a.port);
    }
    if (creation.function == LibraryFunction::NewTcpPi) {
        return "-m tcp -a " + std::to_string(link.slave) + " -p " + ShellWord(a.service);
    }
    const char* parity = ParityName(a.parity);
    if (link.slave == kSlaveUnset) {
        *reason = "its context's slave was never set";
    } else if (link.slave < kMbpollLowestRtuSlave || link.slave > kHighestSlave) {
        *reason = "mbpoll takes slaves 1 to 255 over RTU";
    } else if (a.baud < kMbpollLowestBaud || a.baud > kMbpollHighestBaud) {
        *reason = "mbpoll takes 1200 to 921600 baud";
    } else if (a.dataBits != 7 && a.dataBits != 8) {
        *reason = "mbpoll takes 7 or 8 data bits";
    } else if (a.stopBits != 1 && a.stopBits != 2) {
        *reason = "mbpoll takes 1 or 2 stop bits";
    } else if (parity == nullptr) {
        *reason = "mbpoll takes parity none, even or odd";
    }
    if (!reason->empty()) return {};
    return "-m rtu -a " + std::to_string(link.slave) + " -b " + std::to_string(a.baud) + " -d " +
           std::to_string(a.dataBits) + " -s " + std::to_string(a.stopBits) + " -P " + parity;
}

// The values a write sent, as mbpoll's arguments.
std::string WrittenValues(const CallRecord& record, const DataKind& kind) {
    std::string values;
    char word[sizeof "0xFFFF"];
    if (kind.bits) {
        // The library sends any value but 0 as an ON coil; mbpoll takes 0 and 1.
        for (const std::uint8_t bit : record.writtenBits) values += bit != 0 ? " 1" : " 0";
    } else {
        for (const std::uint16_t value : record.writtenRegisters) {
            std::snprintf(word, sizeof word, "0x%04X", static_cast<unsigned>(value));
            values += ' ';
            values += word;
        }
    }
    return values;
}

// Why mbpoll cannot make the data call as the session made it, empty when it can.
std::string DataCallReason(const CallRecord& record, const DataKind& kind, const RowLink& link) {
    const CallArguments& a = record.arguments;
    const CallShape shape = FunctionRow(record.function).shape;
    const std::size_t written =
        kind.bits ? record.writtenBits.size() : record.writtenRegisters.size();
    if (link.creation == nullptr) return "it was made on no context";
    if (kind.identity && IsTcpCreation(link.creation->function)) {
        return "mbpoll reports a slave's identity over RTU only";
    }
    if (a.address < 0 || a.address > kHighestAddress) {
        return "its start address lies outside 0 to 65535";
    }
    if (link.responseTimeoutUs < kMbpollShortestTimeoutUs ||
        link.responseTimeoutUs > kMbpollLongestTimeoutUs) {
        return "its response timeout lies outside mbpoll's 0.01 to 10 s";
    }
    if (!kind.writes && !kind.identity && (a.count < 1 || a.count > kMbpollMostValuesRead)) {
        return "mbpoll reads 1 to 125 values";
    }
    if (shape == CallShape::MultipleWrite && a.count < 2) {
        return "mbpoll writes one value with the single write";
    }
    const int count = shape == CallShape::SingleWrite ? 1 : a.count;
    if (kind.writes && (written == 0 || written != static_cast<std::size_t>(count))) {
        return "the session wrote another count than the values it had";
    }
    return {};
}

std::string RowLine(const CallRecord& record, std::size_t index, const RowLink& link) {
    const std::string row =
        "# row " + std::to_string(index + 1) + ", " + FunctionName(record.function) + ": ";
    const std::optional<DataKind> kind = KindOf(record.function);
    if (!kind && MbpollMakesItWithin(record.function)) {
        return row + "no data call; mbpoll makes it within each command\n";
    }
    if (!kind) return row + "mbpoll cannot express it: mbpoll makes no such call\n";
    std::string reason = DataCallReason(record, *kind, link);
    std::string options;
    if (reason.empty()) options = LinkOptions(link, &reason);
    if (!reason.empty()) return row + "mbpoll cannot express it: " + reason + "\n";
    const CallArguments& a = record.arguments;
    // An identity as long as the slave's, whatever the session's call had room for.
    std::string command = "mbpoll " + options;
    if (kind->identity) {
        command += " -u";
    } else {
        command += std::string(" -t ") + kind->type + " -r " + std::to_string(a.address + 1);
        if (!kind->writes) command += " -c " + std::to_string(a.count);
    }
    command += " -o " + Seconds(link.responseTimeoutUs) + " -1 -q";
    const CallArguments& linkArguments = link.creation->arguments;
    const LibraryFunction creation = link.creation->function;
    command += ' ';
    command += ShellWord(creation == LibraryFunction::NewTcp     ? linkArguments.ipAddress
                         : creation == LibraryFunction::NewTcpPi ? linkArguments.node
                                                                 : linkArguments.device);
    if (kind->writes) command += WrittenValues(record, *kind);
    return command + "\n";
}

}  // namespace

std::string MbpollCommands(std::span<const CallRecord> session, std::span<const std::size_t> rows) {
    std::string commands;
    for (const std::size_t row : rows) {
        if (row < session.size()) commands += RowLine(session[row], row, LinkOfRow(session, row));
    }
    return commands;
}
