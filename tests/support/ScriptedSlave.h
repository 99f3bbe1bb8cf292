#pragma once

// A Modbus slave that misbehaves on cue, written without libmodbus so that its replies can be
// wrong in every way a real device's can: late, cut short, with junk before them, a bad CRC, a
// wrong address, transaction ID, function code or byte count, too long, an exception, a reset
// connection, an echo of the request, garbled, or none at all. It answers FC3 (read holding
// registers) on a loopback TCP port or on a pseudo-terminal. Every reply carries values that name
// the request they answer, so a reply taken for another request's answer shows.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "slave/LoopbackTransport.h"

enum class Transport { Tcp, Rtu };

enum class Fault {
    None,
    Late,  // the right reply, after the master's response time-out
    JunkBefore,
    BadCrc,
    WrongSlave,  // another slave address, or unit ID over TCP
    WrongTransactionId,
    WrongFunction,
    ByteCountDisagrees,  // one register fewer than asked, in a well-formed reply
    Oversized,           // the right reply with bytes after it
    CutShort,
    ConnectionReset,
    Silence,
    Exception,
    Echo,     // the request itself, as an adapter that hears its own transmission
    Garbled,  // the reply as a receiver at another rate reads it: bytes that frame as nothing
    UnknownFunction,  // the reply under a function code libmodbus does not know, its CRC right
};

class ScriptedSlave {
public:
    // TCP on a free loopback port, or RTU as slave slaveId on a new pseudo-terminal. Null, with
    // *error set, when it cannot.
    static std::unique_ptr<ScriptedSlave> Open(Transport transport, int slaveId,
                                               std::string* error);
    ~ScriptedSlave();
    ScriptedSlave(const ScriptedSlave&) = delete;
    ScriptedSlave& operator=(const ScriptedSlave&) = delete;

    int Port() const { return loopback_->Port(); }
    const std::string& DevicePath() const { return loopback_->DevicePath(); }

    // How the next request is answered (exceptionCode for Fault::Exception); the ones after it
    // are answered rightly.
    void ScriptNext(Fault fault, int exceptionCode = 0);
    // The next request is answered rightly, after the given delay.
    void ScriptNextLateBy(int milliseconds);

    // The bytes of the last request the slave took whole and of the reply it sent to it.
    struct Exchange {
        std::vector<std::uint8_t> request;
        std::vector<std::uint8_t> reply;
    };
    Exchange LastExchange();

    // Waits until `count` requests have been answered in full (a late reply written, a silent
    // one passed over); false if that does not happen within a generous bound.
    bool WaitForAnswered(int count);
    // How many requests have come in whole so far.
    int Received();

    // The value of register `address` in the reply to the request numbered `request` (from 1).
    static std::uint16_t RegisterValue(int request, int address);

private:
    struct Step {
        Fault fault;
        int exceptionCode;
        int lateByMs;
    };

    ScriptedSlave(Transport transport, int slaveId, std::unique_ptr<LoopbackTransport> loopback);
    // Reads what came on connection fd and answers every whole request in it; false when the
    // connection is to go.
    bool Receive(int fd);
    // Answers every whole request in the connection's input; false when the connection is to go.
    bool AnswerRequests(int fd, std::vector<std::uint8_t>& input);
    // The length of the request at the start of input, or 0 while it is incomplete.
    std::size_t RequestLength(const std::vector<std::uint8_t>& input) const;
    // Sends the scripted reply to request; false when the connection is to go.
    bool Answer(int fd, const std::uint8_t* request, std::size_t length, int number,
                const Step& step);
    std::vector<std::uint8_t> Frame(const std::uint8_t* request, std::vector<std::uint8_t> pdu,
                                    const Step& step) const;
    void MarkAnswered();

    const Transport transport_;
    const int slaveId_;
    // Each connection's bytes not yet taken as a request; used by the serving thread alone.
    std::unordered_map<int, std::vector<std::uint8_t>> inputs_;

    std::mutex mutex_;
    std::condition_variable answeredChanged_;
    std::deque<Step> script_;
    int received_ = 0;
    int answered_ = 0;
    Exchange lastExchange_;
    std::unique_ptr<LoopbackTransport> loopback_;
};
