// The bytes waiting on a TCP context's socket, counted without reading them: none on a context
// that is not connected, and what the peer wrote once it has come, the error number left as it
// was.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sys/UnreadSocketBytes.h"
#include "slave/SystemCalls.h"

namespace {

constexpr auto kComesWithin = std::chrono::seconds(30);  // only a hung machine takes this long

TEST(UnreadSocketBytes, CountsWhatThePeerWroteAndLeavesTheErrorNumber) {
    int port = 0;
    int listener = os::Listen("127.0.0.1", 0, &port);
    ASSERT_NE(listener, -1);
    modbus_t* master = modbus_new_tcp("127.0.0.1", port);
    ASSERT_NE(master, nullptr);
    errno = ETIMEDOUT;
    EXPECT_EQ(UnreadSocketBytes(master), -1);  // no socket yet
    EXPECT_EQ(errno, ETIMEDOUT);
    ASSERT_EQ(modbus_connect(master), 0);
    int accepted = os::Accept(listener);
    ASSERT_NE(accepted, -1);
    EXPECT_EQ(UnreadSocketBytes(master), 0);

    // The peer's side, as a slave whose reply came late: libmodbus writes it on the socket given.
    modbus_t* peer = modbus_new_tcp("127.0.0.1", port);
    ASSERT_NE(peer, nullptr);
    modbus_set_socket(peer, accepted);
    const std::uint8_t reply[] = {0xFF, 0x03, 0x02, 0x00, 0x2A};
    const int written = modbus_send_raw_request(peer, reply, sizeof reply);
    ASSERT_GT(written, 0);
    const auto giveUp = std::chrono::steady_clock::now() + kComesWithin;
    while (UnreadSocketBytes(master) < written && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    errno = EBADF;
    EXPECT_EQ(UnreadSocketBytes(master), written);
    EXPECT_EQ(errno, EBADF);

    modbus_close(master);
    modbus_free(master);
    modbus_free(peer);
    os::Close(accepted);
    os::Close(listener);
}

}  // namespace
