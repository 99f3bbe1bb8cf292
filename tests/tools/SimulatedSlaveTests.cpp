// The simulated slave answers the calls of the window of further calls as libmodbus's own server
// answers them, on every way it serves: TCP on IPv4 and IPv6 loopback, and RTU on a
// pseudo-terminal. A bare libmodbus master asks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "slave/SimulatedSlave.h"

namespace {

constexpr int kSlaveId = 7;

// One way of serving: open starts the slave, and master makes an unconnected libmodbus context for
// it. The master needs the open slave, since its port or device path is known only then.
struct Transport {
    const char* name;
    std::function<std::unique_ptr<SimulatedSlave>(std::string*)> open;
    std::function<modbus_t*(const SimulatedSlave&)> master;
};

std::unique_ptr<SimulatedSlave> OnTcp(const char* address, std::string* error) {
    return SimulatedSlave::ListenTcp(address, 0, error);
}

const Transport kTransports[] = {
    {"TcpIPv4", [](std::string* error) { return OnTcp("127.0.0.1", error); },
     [](const SimulatedSlave& slave) { return modbus_new_tcp("127.0.0.1", slave.Port()); }},
    {"TcpIPv6", [](std::string* error) { return OnTcp("::1", error); },
     [](const SimulatedSlave& slave) {
         // The protocol-independent context takes its service as text, so the port number is
         // converted.
         return modbus_new_tcp_pi("::1", std::to_string(slave.Port()).c_str());
     }},
    {"Rtu", [](std::string* error) { return SimulatedSlave::OpenRtu(kSlaveId, error); },
     [](const SimulatedSlave& slave) {
         modbus_t* master = modbus_new_rtu(slave.DevicePath().c_str(), 9600, 'N', 8, 1);
         // An RTU context has no slave address until one is set, and requests fail without it; the
         // slave was opened with the same ID.
         modbus_set_slave(master, kSlaveId);
         return master;
     }},
};

class EachTransport : public testing::TestWithParam<Transport> {
protected:
    // The slave must be up before the master is made and connected. Each step is an assertion, so
    // a failure ends the set-up there and the test body does not run.
    void SetUp() override {
        std::string error;
        slave_ = GetParam().open(&error);
        ASSERT_NE(slave_, nullptr) << error;
        master_ = GetParam().master(*slave_);
        ASSERT_NE(master_, nullptr);
        ASSERT_EQ(modbus_connect(master_), 0) << modbus_strerror(errno);
    }
    void TearDown() override {
        // Tear-down also runs after a failed set-up, when there may be no master yet.
        if (master_ != nullptr) {
            modbus_close(master_);
            modbus_free(master_);
        }
    }

    std::unique_ptr<SimulatedSlave> slave_;
    modbus_t* master_ = nullptr;
};

TEST_P(EachTransport, ReportsLibmodbussIdentity) {
    std::uint8_t answer[MODBUS_MAX_PDU_LENGTH] = {};
    // The hex escape ends at L, which is no hex digit, so the text is two single bytes, then LMB
    // and the version of the library compiled against.
    const std::string expected = "\xB4\xFFLMB" LIBMODBUS_VERSION_STRING;
    ASSERT_EQ(modbus_report_slave_id(master_, sizeof answer, answer),
              static_cast<int>(expected.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(answer), expected.size()), expected);
    EXPECT_EQ(slave_->Requests().back().function, MODBUS_FC_REPORT_SLAVE_ID);
    // This request has no fields, so its PDU is the function code alone.
    EXPECT_EQ(slave_->Requests().back().pdu, std::vector<std::uint8_t>{0x11});
}

TEST_P(EachTransport, RemembersTheUnitARequestWasFor) {
    std::uint16_t value = 0;
    // Needed for the TCP rows, whose context would otherwise send libmodbus's default unit; the
    // RTU row has this ID already.
    ASSERT_EQ(modbus_set_slave(master_, kSlaveId), 0);
    ASSERT_EQ(modbus_read_registers(master_, 4, 1, &value), 1) << modbus_strerror(errno);
    EXPECT_EQ(slave_->Requests().back().unit, kSlaveId);
}

TEST_P(EachTransport, MasksARegister) {
    // The protocol's own example: 0x12 AND 0xF2 OR 0x25 makes 0x17.
    slave_->WithMapping([](modbus_mapping_t& mapping) { mapping.tab_registers[30] = 0x12; });
    ASSERT_EQ(modbus_mask_write_register(master_, 30, 0x00F2, 0x0025), 1) << modbus_strerror(errno);
    // The OR mask counts only in bits the AND mask clears: 0x12 AND 0xF2 is 0x12, 0x25 AND 0x0D is
    // 0x05, and together they make 0x17.
    EXPECT_EQ(slave_->HoldingRegister(30), 0x17);
    const SimulatedSlave::Request request = slave_->Requests().back();
    // Function code, register address, AND mask and OR mask, each 16-bit field with its high byte
    // first.
    EXPECT_EQ(request.pdu, (std::vector<std::uint8_t>{0x16, 0, 30, 0, 0xF2, 0, 0x25}));
    EXPECT_EQ(request.address, 30);
}

TEST_P(EachTransport, WritesAndReadsInOneRequest) {
    const std::uint16_t written[] = {0xAAAA, 0xBBBB};
    std::uint16_t read[3] = {};
    ASSERT_EQ(modbus_write_and_read_registers(master_, 20, 2, written, 19, 3, read), 3)
        << modbus_strerror(errno);
    // The read covers registers 19 to 21 and the write 20 and 21. Register 19 keeps its starting
    // value, 19, while the other two show that the write is done before the read.
    EXPECT_EQ(read[0], 19);
    EXPECT_EQ(read[1], 0xAAAA);
    EXPECT_EQ(read[2], 0xBBBB);
    ASSERT_EQ(slave_->Requests().size(), 1u);
    // The read's address and count come first on the wire, though the write is carried out first;
    // the 4 is the byte count of two registers.
    EXPECT_EQ(slave_->Requests()[0].pdu, (std::vector<std::uint8_t>{0x17, 0, 19, 0, 3, 0, 20, 0, 2,
                                                                    4, 0xAA, 0xAA, 0xBB, 0xBB}));
}

// Runs each test above once per row. The row's name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, EachTransport, testing::ValuesIn(kTransports),
                         [](const auto& info) { return info.param.name; });

TEST(ASimulatedSlave, ListensOnLoopbackOnly) {
    std::string error;
    // Both addresses are wildcards that would listen on every interface, so no slave may come of
    // them.
    EXPECT_EQ(SimulatedSlave::ListenTcp("::", 0, &error), nullptr);
    EXPECT_EQ(SimulatedSlave::ListenTcp("0.0.0.0", 0, &error), nullptr);
    EXPECT_NE(error.find("not a loopback address"), std::string::npos) << error;
}

}  // namespace
