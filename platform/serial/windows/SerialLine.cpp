#include "platform/serial/SerialLine.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

// libmodbus keeps the port's handle to itself and, on Windows, sets a rate outside this list as
// 9600, a character size outside 5..8 as 8 and any stop bits but 1 as 2, without a word. Those
// settings are refused; all others reach the device as asked. The port is this context's alone
// already, since Windows opens a COM port for one handle at a time, and the handle goes with the
// process.

namespace {

constexpr int kRatesLibmodbusSets[] = {110,    300,    600,    1200,   2400,   4800,
                                       9600,   14400,  19200,  38400,  57600,  115200,
                                       230400, 250000, 460800, 500000, 921600, 1000000};

bool LibmodbusSetsAsAsked(const SerialLineSettings& asked) {
    const bool rateKnown = std::find(std::begin(kRatesLibmodbusSets), std::end(kRatesLibmodbusSets),
                                     asked.baud) != std::end(kRatesLibmodbusSets);
    return rateKnown && asked.dataBits >= 5 && asked.dataBits <= 8 &&
           (asked.stopBits == 1 || asked.stopBits == 2);
}

// The contexts whose port is open. libmodbus cannot tell: a second connect would drop the open
// handle unclosed, holding the port until the program ends.
std::vector<modbus_t*> connectedContexts;

}  // namespace

int ReserveSerialLine(modbus_t* ctx, const char*) {
    const bool connected = std::find(connectedContexts.begin(), connectedContexts.end(), ctx) !=
                           connectedContexts.end();
    return connected ? EISCONN : 0;
}

int ClaimSerialLine(modbus_t* ctx, const SerialLineSettings& asked) {
    if (!LibmodbusSetsAsAsked(asked)) return EINVAL;
    connectedContexts.push_back(ctx);
    return 0;
}

void ReleaseSerialLine(modbus_t* ctx) {
    std::erase(connectedContexts, ctx);
}

// The handle stays open with the freed context; the next context is another.
void ForgetSerialLine(modbus_t* ctx) {
    std::erase(connectedContexts, ctx);
}

// What ClearCommError would count needs the port's handle, which libmodbus keeps to itself.
int UnreadSerialBytes(modbus_t*) {
    return -1;
}
