// What the window shows for each way a slave can answer a read of two registers wrongly.

#include <modbus.h>

#include "support/FaultScenarioTest.h"

namespace {

// These texts are compared whole with the window's status line, so the newline belongs to them. A
// time-out is expected where the reply never comes or stops early: the master goes on waiting for
// the missing bytes.
constexpr char kTimedOut[] = "ret = -1 : Connection timed out\n";
// Expected where a reply arrives but does not fit the request, by its function or byte count over
// both transports, or by its transaction ID over TCP.
constexpr char kInvalidData[] = "ret = -1 : Invalid data\n";
// Used over RTU alone. An RTU frame begins with the slave's ID, so junk ahead of the reply is read
// as a wrong ID and gives the same error as a reply from another slave.
constexpr char kNotFromTheSlave[] = "ret = -1 : Response not from requested slave\n";
// The 2 is the number of registers read, which matches the count RunScenario types into the
// window. A row may expect this in spite of its fault, as BytesAfterTheReply does; ReadTruthfully
// then still checks that the values belong to the request just made.
constexpr char kRightValues[] = "ret = 2 : No error\n";

// clang-format off
const FaultScenario kScenarios[] = {
    // name                      fault                       code  over TCP         over RTU
    {"NoFault",                  Fault::None,                0,    kRightValues,    kRightValues},
    {"LateReply",                Fault::Late,                0,    kTruthfulOnly,   kTruthfulOnly},
    {"JunkBeforeTheReply",       Fault::JunkBefore,          0,    kInvalidData,    kNotFromTheSlave},
    {"BadCrc",                   Fault::BadCrc,              0,    nullptr,         "ret = -1 : Invalid CRC\n"},
    // libmodbus does not compare a TCP reply's unit ID.
    {"WrongSlave",               Fault::WrongSlave,          0,    kRightValues,    kNotFromTheSlave},
    {"WrongTransactionId",       Fault::WrongTransactionId,  0,    kInvalidData,    nullptr},
    {"WrongFunction",            Fault::WrongFunction,       0,    kInvalidData,    kInvalidData},
    {"ByteCountDisagrees",       Fault::ByteCountDisagrees,  0,    kInvalidData,    kInvalidData},
    {"BytesAfterTheReply",       Fault::Oversized,           0,    kRightValues,    kRightValues},
    {"ReplyCutShort",            Fault::CutShort,            0,    kTimedOut,       kTimedOut},
    {"ConnectionReset",          Fault::ConnectionReset,     0,    "ret = -1 : Connection reset by peer\n", nullptr},
    {"Silence",                  Fault::Silence,             0,    kTimedOut,       kTimedOut},
    {"IllegalFunction",          Fault::Exception,           1,    "ret = -1 : Illegal function\n", "ret = -1 : Illegal function\n"},
    {"IllegalDataAddress",       Fault::Exception,           2,    "ret = -1 : Illegal data address\n", "ret = -1 : Illegal data address\n"},
    {"IllegalDataValue",         Fault::Exception,           3,    "ret = -1 : Illegal data value\n", "ret = -1 : Illegal data value\n"},
    {"SlaveFailure",             Fault::Exception,           4,    "ret = -1 : Slave device or server failure\n", "ret = -1 : Slave device or server failure\n"},
    {"Acknowledge",              Fault::Exception,           5,    "ret = -1 : Acknowledge\n", "ret = -1 : Acknowledge\n"},
    {"SlaveBusy",                Fault::Exception,           6,    "ret = -1 : Slave device or server is busy\n", "ret = -1 : Slave device or server is busy\n"},
    {"NegativeAcknowledge",      Fault::Exception,           7,    "ret = -1 : Negative acknowledge\n", "ret = -1 : Negative acknowledge\n"},
    {"MemoryParity",             Fault::Exception,           8,    "ret = -1 : Memory parity error\n", "ret = -1 : Memory parity error\n"},
    {"NotDefined",               Fault::Exception,           9,    "ret = -1 : Unknown error 112345687\n", "ret = -1 : Unknown error 112345687\n"},
    {"GatewayPath",              Fault::Exception,           10,   "ret = -1 : Gateway path unavailable\n", "ret = -1 : Gateway path unavailable\n"},
    {"GatewayTarget",            Fault::Exception,           11,   "ret = -1 : Target device failed to respond\n", "ret = -1 : Target device failed to respond\n"},
    {"ZeroExceptionCode",        Fault::Exception,           0,    "ret = -1 : Unknown error 112345678\n", "ret = -1 : Unknown error 112345678\n"},
    {"UnknownExceptionCode",     Fault::Exception,           12,   "ret = -1 : Invalid exception code\n", "ret = -1 : Invalid exception code\n"},
};
// clang-format on

}  // namespace

// Keeps the table's order, because the fault slave's row command picks a row by its index in this
// list, not in the table. WrongSlave is row 4 over RTU but row 3 over TCP, where BadCrc is left
// out. The copies hold pointers to static strings, so they stay valid after the return.
std::vector<FaultScenario> FaultScenarios(Transport transport) {
    std::vector<FaultScenario> scenarios;
    for (const FaultScenario& scenario : kScenarios) {
        // RunScenario and the fault slave choose the column in the same way; the three must agree,
        // or a row kept here could hand them a null status.
        const char* status = transport == Transport::Tcp ? scenario.tcpStatus : scenario.rtuStatus;
        // Null alone drops a row, so LateReply stays over both transports. Its status must remain
        // kTruthfulOnly itself and not an equal literal, since RunScenario compares the pointers
        // and not the characters.
        if (status != nullptr) scenarios.push_back(scenario);
    }
    return scenarios;
}
