// The diagnosis of a call, from real calls made through the call path against the scripted slave
// misbehaving in each way (over TCP on loopback and RTU over a pseudo-terminal), watched the way
// the traffic window watches them; and the sentences of every diagnosis in both languages.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "app/DiagnosisSentencesLoader.h"
#include "core/CallPath.h"
#include "core/CallWitness.h"
#include "core/Diagnosis.h"
#include "core/DiagnosisColumn.h"
#include "core/DiagnosisText.h"
#include "core/LateReplyWatch.h"
#include "core/WireTrace.h"
#include "platform/serial/SerialLine.h"
#include "platform/sys/UnreadSocketBytes.h"
#include "res/DiagnosisSentences.h"
#include "support/ScriptedSlave.h"

namespace {

using Kind = DiagnosisKind;
using Clock = std::chrono::steady_clock;

constexpr int kSlaveId = 9;
constexpr int kAddress = 0x20;
constexpr int kDefaultResponseTimeoutMs = 500;  // libmodbus's
// Must be above the 500 ms response timeout, so that the read has given up before the reply is
// sent. With 700 there are 200 ms between the two; a value below 500 would make the late reply an
// ordinary one.
constexpr int kLateByMs = 700;
constexpr auto kLookEvery = std::chrono::milliseconds(5);
constexpr auto kBytesComeWithin = std::chrono::seconds(30);  // only a hung machine takes this long

// A TCP link needs nothing; a serial line tells what it holds unread before a data call, as
// Linetap's does.
class TestLink : public CallLink {
public:
    // Takes the context pointer by reference because the link is built before there is a context:
    // the session's pointer is null then, and is filled in by a later call.
    TestLink(modbus_t*& context, Transport transport) : context_(context), transport_(transport) {}
    int UnreadBytes() override {
        // Only the serial line is asked for a count. Over TCP the link returns the marker
        // kUnreadByTheFlush and does not touch the socket.
        return transport_ == Transport::Rtu ? UnreadSerialBytes(context_) : kUnreadByTheFlush;
    }

private:
    // Refers to the session's own pointer, so the link sees each context that is made or freed. A
    // copy would stay null.
    modbus_t*& context_;
    const Transport transport_;
};

// The calls of one master on one scripted slave, each witnessed and kept with its record.
class DiagnosisSession : private CallObserver {
public:
    // A constructor cannot use ASSERT, which returns a value-less result, so a slave that fails to
    // open is reported with EXPECT and its error text. The observer is added before the first
    // call, so that the place of a call in calls_made_ is also its number.
    explicit DiagnosisSession(Transport transport) : transport_(transport) {
        std::string error;
        slave_ = ScriptedSlave::Open(transport, kSlaveId, &error);
        EXPECT_TRUE(slave_) << error;
        calls_.AddObserver(*this);
    }
    // Closes before freeing, since modbus_free releases the structure that modbus_close needs. The
    // null check covers a session that never made a context and one whose context was freed by a
    // call of the test; it relies on the pointer being null after that call. These two library
    // calls bypass the call path, so they are neither witnessed nor recorded.
    ~DiagnosisSession() {
        if (context_ != nullptr) {
            modbus_close(context_);
            modbus_free(context_);
        }
    }

    ScriptedSlave& Slave() { return *slave_; }
    modbus_t* Context() const { return context_; }

    // Makes the context only; nothing is opened yet. The tests for a missing slave ID or a missing
    // connection start from here instead of from Connect, which would supply both.
    void Create() {
        if (transport_ == Transport::Tcp) {
            Make(LibraryFunction::NewTcp, {.ipAddress = "127.0.0.1", .port = slave_->Port()});
        } else {
            Make(LibraryFunction::NewRtu, {.device = slave_->DevicePath(),
                                           .baud = 115200,
                                           .parity = 'N',
                                           .dataBits = 8,
                                           .stopBits = 1});
        }
    }
    void SetSlave(int slave) { Make(LibraryFunction::SetSlave, {.slave = slave}); }
    void Connect() {
        Create();
        // A serial master has to be told its slave before a data call; without this step an RTU
        // read ends as SlaveNotSet. Over TCP the library's default unit is kept.
        if (transport_ == Transport::Rtu) SetSlave(kSlaveId);
        Make(LibraryFunction::Connect, {});
        // ASSERT leaves only this function, not the test that called it. Callers therefore wrap
        // Connect in ASSERT_NO_FATAL_FAILURE, or they would go on with a context that is not
        // connected.
        ASSERT_EQ(Last().record.ret, 0) << "the connect failed";
    }
    void Read(int address = kAddress, int count = 2) {
        Make(LibraryFunction::ReadRegisters, {.address = address, .count = count});
    }
    void WriteRegister() { Make(LibraryFunction::WriteRegister, {.address = kAddress}); }

    // Every library call of a test goes through here, so that the observer sees it. When Make
    // returns, OnCallRecorded has already stored the record and its diagnosis, and Last() can be
    // read. The result variables and buffers are reused by the next call; what a test wants to
    // compare later it takes from the stored records.
    void Make(LibraryFunction function, CallArguments arguments) {
        calls_.Make({.function = function,
                     .arguments = std::move(arguments),
                     .bits = bits_,
                     .registers = registers_},
                    {ret_, errno_, errText_, status_, converted_});
    }

    // Looks at the line or socket, as the window's timer does after a time-out, until the late
    // reply waits there or the watch gives up.
    void WatchForTheLateReply() {
        // Runs only while the watch is on, so it returns at once if the last call did not time
        // out. A Look that finds the reply ends the watch, and so does its time limit, which keeps
        // the loop from running forever when nothing comes.
        while (watch_.Watching()) {
            ASSERT_EQ(watch_.Context(), context_);
            if (const auto update = watch_.Look(UnreadBytes(), Clock::now())) Take(*update);
            // Asked again because the Look above may just have ended the watch; then there is
            // nothing left to wait for.
            if (watch_.Watching()) std::this_thread::sleep_for(kLookEvery);
        }
    }

    // Waits until the slave has written its reply to the first request and the bytes wait.
    void WaitForTheLateReply() {
        // The slave having written its reply does not mean that the bytes have arrived, so two
        // waits are needed: first for the slave, then for the count to rise above zero. Zero and a
        // negative result both mean to try again. The watch is not asked here, so it stays on for
        // the next read to settle.
        ASSERT_TRUE(slave_->WaitForAnswered(1));
        const auto giveUp = Clock::now() + kBytesComeWithin;
        while (UnreadBytes() <= 0) {
            ASSERT_LT(Clock::now(), giveUp) << "the written reply never reached the master";
            std::this_thread::sleep_for(kLookEvery);
        }
    }

    // What the line or socket holds unread, as the window asks it.
    int UnreadBytes() const {
        return transport_ == Transport::Rtu ? UnreadSerialBytes(context_)
                                            : UnreadSocketBytes(context_);
    }

    struct Call {
        CallRecord record;
        Diagnosis diagnosis;
    };
    const Call& Last() const { return calls_made_.back(); }
    const std::vector<Call>& Calls() const { return calls_made_; }

private:
    // The witness has to begin before the library runs and end after it, so that the bytes of this
    // call, and of no other, are in its trace.
    void OnCallStarting(LibraryFunction, modbus_t* context) override { witness_.Begin(context); }
    void OnCallRecorded(const CallRecord& record) override {
        const WitnessedCall witnessed = witness_.End(record);
        const WireFrames frames = ParseWireTrace(witnessed.trace);
        // Taken before the push, the size is the index the new call will get. In the stale-bytes
        // test over TCP the context is call 0, the connect 1, the timed-out read 2 and the next
        // read 3.
        const std::uint64_t number = calls_made_.size();
        calls_made_.push_back(
            {record, Diagnose({record, frames, witnessed.headerLength, witnessed.timeouts})});
        // Comes after the push because an update names a call by its index in calls_made_. On call
        // 3 of that example the watch can answer with an update for call 2, whose diagnosis then
        // changes from no reply to a late reply.
        if (const auto update = watch_.OnCall(number, record, frames, witnessed)) Take(*update);
    }
    // Replaces the diagnosis alone. The record of the timed-out call stays as it was, with its
    // ETIMEDOUT.
    void Take(const LateReplyWatch::Update& update) {
        calls_made_[update.call].diagnosis = update.diagnosis;
    }

    // The order of these members matters: link_ copies transport_, and calls_ takes context_ and
    // link_, so each must be declared before the one that uses it. The destructor's body runs
    // before any member is destroyed, so the master closes while the slave is still there.
    const Transport transport_;
    std::unique_ptr<ScriptedSlave> slave_;
    modbus_t* context_ = nullptr;
    TestLink link_{context_, transport_};
    CallPath calls_{context_, link_};
    CallWitness witness_;
    LateReplyWatch watch_;
    std::vector<Call> calls_made_;

    std::uint8_t bits_[MODBUS_MAX_READ_BITS]{};
    // Room for the most registers the library reads in one call, 125. The test that asks for 126
    // is about a request the library turns down before it fills the buffer.
    std::uint16_t registers_[MODBUS_MAX_READ_REGISTERS]{};
    int ret_{};
    int errno_{};
    WCHAR errText_[kErrTextCapacity]{};
    WCHAR status_[kStatusCapacity]{};
    std::size_t converted_{};
};

// A loopback port that is bound, so that no one else takes it, but listens to nobody.
class PortWithoutListener {
public:
    // The port is left at zero, so the system picks a free one at bind, and getsockname reads back
    // which. As listen is never called, a connect to it is refused at once instead of timing out.
    // The object must outlive the connect: once the socket is closed, another process could take
    // the port and answer.
    PortWithoutListener() {
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~PortWithoutListener() { close(socket_); }
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// The faulty read of two registers, after the slave is told how to answer it.
std::function<void(DiagnosisSession&)> ReadAnswered(Fault fault, int exceptionCode = 0,
                                                    int count = 2) {
    // Captures by value, because the function is kept in the table of tests and runs long after
    // the arguments of ReadAnswered are gone.
    return [=](DiagnosisSession& session) {
        ASSERT_NO_FATAL_FAILURE(session.Connect());
        session.Slave().ScriptNext(fault, exceptionCode);
        session.Read(kAddress, count);
    };
}

// A read on a connected context with the arguments given.
std::function<void(DiagnosisSession&)> ReadAfterConnect(int address, int count) {
    return [=](DiagnosisSession& session) {
        ASSERT_NO_FATAL_FAILURE(session.Connect());
        session.Read(address, count);
    };
}

void LateReply(DiagnosisSession& session) {
    ASSERT_NO_FATAL_FAILURE(session.Connect());
    session.Slave().ScriptNextLateBy(kLateByMs);
    session.Read();
    // The rest makes sense only after a time-out: any other result would leave the watch off, and
    // the checks below would look at the wrong diagnosis.
    ASSERT_EQ(session.Last().record.errorNumber, ETIMEDOUT);
    session.WatchForTheLateReply();
    // The reply came no sooner than the slave's delay, and the timeout suggested is above the
    // moment it was seen.
    const Diagnosis& diagnosis = session.Last().diagnosis;
    // The four numbers are, in order, the bytes waiting, the milliseconds from the start of the
    // call until they were seen, the response timeout in force and the timeout suggested.
    EXPECT_GT(diagnosis.numbers[0], 0);
    EXPECT_GE(diagnosis.numbers[1], kLateByMs);
    EXPECT_EQ(diagnosis.numbers[2], kDefaultResponseTimeoutMs);
    EXPECT_GT(diagnosis.numbers[3], diagnosis.numbers[1]);
}

// The next read's flush discards the late reply: the read says so, and the timed-out one's
// diagnosis becomes a late reply, seen by the time of the next read.
void StaleBytesBeforeTheNextRead(DiagnosisSession& session) {
    ASSERT_NO_FATAL_FAILURE(session.Connect());
    session.Slave().ScriptNextLateBy(kLateByMs);
    session.Read();
    ASSERT_NO_FATAL_FAILURE(session.WaitForTheLateReply());
    // Noted before the next read is added, so that it still points at the read that timed out;
    // from then on Last() is the new one.
    const std::size_t timedOut = session.Calls().size() - 1;
    session.Read();
    // The second read succeeds because the old reply was discarded first. Left in place, its bytes
    // would have been taken as the answer to this request. The row in the table checks the
    // diagnosis of this read; the one before it is checked here.
    EXPECT_EQ(session.Last().record.errorNumber, 0);
    const Diagnosis& late = session.Calls()[timedOut].diagnosis;
    EXPECT_EQ(late.kind, DiagnosisKind::LateReply);
    EXPECT_GE(late.numbers[1], kLateByMs);
}

struct DiagnosisRow {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits only, as GoogleTest requires.
    const char* name;
    Transport transport;
    std::function<void(DiagnosisSession&)> calls;  // the last of them is diagnosed
    Kind kind;
};

}  // namespace

// GoogleTest finds PrintTo through the namespace of its argument. DiagnosisKind is a global type,
// so its printer must be global too: the lookup would pass over one in the unnamed namespace. The
// printer for DiagnosisRow is inside it for the same reason, as its type is.
void PrintTo(DiagnosisKind kind, std::ostream* os) {
    *os << "kind " << static_cast<int>(kind);
}

namespace {

void PrintTo(const DiagnosisRow& row, std::ostream* os) {
    *os << row.name;
}

class DiagnosisOfACall : public testing::TestWithParam<DiagnosisRow> {};

TEST_P(DiagnosisOfACall, NamesWhatTheEvidenceShows) {
    const DiagnosisRow& row = GetParam();
    DiagnosisSession session(row.transport);
    ASSERT_NO_FATAL_FAILURE(row.calls(session));
    // The status is wide text, and copying it unit by unit into a std::string keeps only ASCII
    // readable. That is enough here, since it is shown only when the check fails.
    EXPECT_EQ(session.Last().diagnosis.kind, row.kind)
        << "status: "
        << std::string(session.Last().record.status.begin(), session.Last().record.status.end());
}

constexpr auto kTcp = Transport::Tcp;
constexpr auto kRtu = Transport::Rtu;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, DiagnosisOfACall,
    testing::Values(
        // Clean calls have none.
        DiagnosisRow{"TcpCleanRead", kTcp, ReadAnswered(Fault::None), Kind::None},
        DiagnosisRow{"RtuCleanRead", kRtu, ReadAnswered(Fault::None), Kind::None},
        DiagnosisRow{"TcpCleanConnect", kTcp, [](DiagnosisSession& s) { s.Connect(); }, Kind::None},
        // The call's own arguments.
        DiagnosisRow{"AddressAbove65535", kTcp, ReadAfterConnect(70000, 2), Kind::AddressOutsideRange},
        DiagnosisRow{"CountAboveTheMaximum", kTcp, ReadAfterConnect(0, 126), Kind::CountOutsideRange},
        DiagnosisRow{"NegativeCount", kTcp, ReadAfterConnect(0, -1), Kind::CountOutsideRange},
        DiagnosisRow{"SlaveIdTheLibraryRefuses", kRtu,
                     [](DiagnosisSession& s) { s.Create(); s.SetSlave(248); }, Kind::SlaveRefused},
        DiagnosisRow{"RtuReadBeforeTheSlaveIsSet", kRtu,
                     [](DiagnosisSession& s) {
                         s.Create();
                         // Makes the connect call directly, since the session's own Connect would
                         // set the slave on a serial line and so remove what this row is about.
                         s.Make(LibraryFunction::Connect, {});
                         s.Read();
                     }, Kind::SlaveNotSet},
        // The context and its connection.
        DiagnosisRow{"ReadWithoutAContext", kTcp, [](DiagnosisSession& s) { s.Read(); }, Kind::NoContext},
        DiagnosisRow{"ReadOnAFreedContext", kTcp,
                     [](DiagnosisSession& s) {
                         s.Create();
                         s.Make(LibraryFunction::Free, {});
                         s.Read();
                     }, Kind::NoContext},
        DiagnosisRow{"ReadBeforeConnect", kTcp,
                     [](DiagnosisSession& s) { s.Create(); s.Read(); }, Kind::NotConnected},
        DiagnosisRow{"RefusedConnect", kTcp,
                     [](DiagnosisSession& s) {
                         // Lives until the end of the lambda, so the port stays taken while the
                         // connect is tried.
                         const PortWithoutListener nobody;
                         s.Make(LibraryFunction::NewTcp, {.ipAddress = "127.0.0.1", .port = nobody.Port()});
                         s.Make(LibraryFunction::Connect, {});
                     }, Kind::ConnectionRefused},
        DiagnosisRow{"RtuReadBeforeConnect", kRtu,
                     [](DiagnosisSession& s) { s.Create(); s.SetSlave(kSlaveId); s.Read(); }, Kind::NotConnected},
        DiagnosisRow{"ConnectionReset", kTcp, ReadAnswered(Fault::ConnectionReset), Kind::ConnectionClosed},
        DiagnosisRow{"ReadAfterTheDeviceClosed", kTcp,
                     [](DiagnosisSession& s) {
                         // The first read is the one that meets the reset. The second, which is
                         // diagnosed, starts on a connection already lost and must still be told
                         // apart from one that was never made.
                         ReadAnswered(Fault::ConnectionReset)(s);
                         s.Read();
                     }, Kind::ConnectionClosed},
        // What came back, or did not.
        DiagnosisRow{"TcpNothingCameBack", kTcp, ReadAnswered(Fault::Silence), Kind::NoReplyTcp},
        DiagnosisRow{"RtuNothingCameBack", kRtu, ReadAnswered(Fault::Silence), Kind::NoReplyRtu},
        DiagnosisRow{"RtuBroadcastWrite", kRtu,
                     [](DiagnosisSession& s) {
                         ASSERT_NO_FATAL_FAILURE(s.Connect());
                         // Slave 0 is the broadcast address, which no device answers, so the
                         // scripted slave is told to keep silent. The library still waits for a
                         // reply and times out, and the diagnosis has to say that this silence is
                         // normal.
                         s.SetSlave(0);
                         s.Slave().ScriptNext(Fault::Silence);
                         s.WriteRegister();
                     }, Kind::NoReplyToBroadcast},
        DiagnosisRow{"TcpLateReply", kTcp, LateReply, Kind::LateReply},
        DiagnosisRow{"RtuLateReply", kRtu, LateReply, Kind::LateReply},
        DiagnosisRow{"TcpStaleBytesBeforeARead", kTcp, StaleBytesBeforeTheNextRead, Kind::StaleBytesDiscarded},
        DiagnosisRow{"RtuStaleBytesBeforeARead", kRtu, StaleBytesBeforeTheNextRead, Kind::StaleBytesDiscarded},
        DiagnosisRow{"TcpPartialReply", kTcp, ReadAnswered(Fault::CutShort), Kind::PartialReply},
        DiagnosisRow{"RtuPartialReply", kRtu, ReadAnswered(Fault::CutShort), Kind::PartialReply},
        DiagnosisRow{"RtuBadCrc", kRtu, ReadAnswered(Fault::BadCrc), Kind::BadFrameRtu},
        DiagnosisRow{"RtuBytesAtAnotherRate", kRtu, ReadAnswered(Fault::Garbled), Kind::BadFrameRtu},
        DiagnosisRow{"RtuJunkBeforeTheReply", kRtu, ReadAnswered(Fault::JunkBefore), Kind::BadFrameRtu},
        DiagnosisRow{"RtuUnknownFunction", kRtu, ReadAnswered(Fault::UnknownFunction), Kind::CutAfterUnknownFunction},
        DiagnosisRow{"TcpReplyOfAnotherFunction", kTcp, ReadAnswered(Fault::WrongFunction), Kind::ReplyDisagrees},
        DiagnosisRow{"RtuReplyOfAnotherFunction", kRtu, ReadAnswered(Fault::WrongFunction), Kind::ReplyDisagrees},
        DiagnosisRow{"RtuEcho", kRtu, ReadAnswered(Fault::Echo), Kind::Echo},
        DiagnosisRow{"TcpEcho", kTcp, ReadAnswered(Fault::Echo), Kind::Echo},
        DiagnosisRow{"RtuAnotherSlave", kRtu, ReadAnswered(Fault::WrongSlave), Kind::OtherSlave},
        DiagnosisRow{"TcpAnotherUnit", kTcp, ReadAnswered(Fault::WrongSlave), Kind::OtherUnitTcp},
        // The device's exceptions.
        DiagnosisRow{"Exception1", kTcp, ReadAnswered(Fault::Exception, 1), Kind::IllegalFunction},
        DiagnosisRow{"Exception2OnABlock", kTcp, ReadAnswered(Fault::Exception, 2), Kind::IllegalAddressOfBlock},
        DiagnosisRow{"RtuException2OnABlock", kRtu, ReadAnswered(Fault::Exception, 2), Kind::IllegalAddressOfBlock},
        DiagnosisRow{"Exception2OnOneRegister", kTcp, ReadAnswered(Fault::Exception, 2, 1), Kind::IllegalAddress},
        DiagnosisRow{"Exception3", kTcp, ReadAnswered(Fault::Exception, 3), Kind::IllegalValue},
        DiagnosisRow{"Exception4", kTcp, ReadAnswered(Fault::Exception, 4), Kind::DeviceFailure},
        DiagnosisRow{"Exception5", kTcp, ReadAnswered(Fault::Exception, 5), Kind::AcknowledgedOrRefused},
        DiagnosisRow{"Exception6", kTcp, ReadAnswered(Fault::Exception, 6), Kind::DeviceBusy},
        DiagnosisRow{"Exception7", kTcp, ReadAnswered(Fault::Exception, 7), Kind::AcknowledgedOrRefused},
        DiagnosisRow{"Exception10", kTcp, ReadAnswered(Fault::Exception, 10), Kind::GatewayPathUnavailable},
        DiagnosisRow{"Exception11", kTcp, ReadAnswered(Fault::Exception, 11), Kind::GatewayTargetSilent},
        DiagnosisRow{"Exception9", kTcp, ReadAnswered(Fault::Exception, 9), Kind::UndefinedException},
        DiagnosisRow{"ExceptionBeyondTheLast", kTcp, ReadAnswered(Fault::Exception, 12), Kind::UndefinedException}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The watch of a timed-out read, without a slave: what ends it, and what it makes of bytes.
TEST(LateReplyWatch, EndsWithTheNextCallOrAfterItsTimeAndDiagnosesTheBytesItSees) {
    CallRecord timedOut;
    timedOut.function = LibraryFunction::ReadRegisters;
    timedOut.errorNumber = ETIMEDOUT;
    // The request is a read of two registers at 0x20 from slave 9, with its CRC at the end; the
    // second list, the reply, is empty.
    const WireFrames frames{{9, 3, 0, 0x20, 0, 2, 0xC5, 0x4D}, {}, true};
    // A made-up starting point. The watch is handed each moment as an argument, so seconds can
    // pass in this test without any waiting.
    const Clock::time_point start{};
    const WitnessedCall witnessed{{}, 1, {std::chrono::milliseconds(500), {}}, start};
    CallRecord close;
    close.function = LibraryFunction::Close;

    LateReplyWatch watch;
    EXPECT_FALSE(watch.OnCall(0, timedOut, frames, witnessed));
    EXPECT_TRUE(watch.Watching());
    EXPECT_FALSE(watch.OnCall(1, close, {}, {}));  // no data call: it counted nothing
    EXPECT_FALSE(watch.Watching());

    watch.OnCall(2, timedOut, frames, witnessed);
    // Nothing is waiting after one second, so there is nothing to report. At the watch's limit the
    // count is -1 instead of a number of bytes; that too gives no diagnosis, and the watch is
    // over.
    EXPECT_FALSE(watch.Look(0, start + std::chrono::seconds(1)));
    EXPECT_FALSE(watch.Look(-1, start + LateReplyWatch::kWatchFor));
    EXPECT_FALSE(watch.Watching());

    watch.OnCall(3, timedOut, frames, witnessed);
    // 712300 microseconds are 712.3 ms, which the diagnosis rounds up to 713. The expected numbers
    // are therefore 9 bytes, 713 ms, the timeout of 500 ms and a suggested 900 ms, which is above
    // the moment the reply was seen.
    const auto update = watch.Look(9, start + std::chrono::microseconds(712300));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->call, 3u);
    EXPECT_EQ(update->diagnosis.kind, DiagnosisKind::LateReply);
    EXPECT_EQ(update->diagnosis.numbers, (std::array<long long, 4>{9, 713, 500, 900}));
    EXPECT_FALSE(watch.Watching());
}

// The column over the watch: cells in the order shown, and the timed-out call's cell again once
// the next read's flush counted its late reply.
TEST(DiagnosisColumn, GivesEachCallsCellAndTheTimedOutCallsAgainWhenItsReplyShows) {
    // Indexed by kind. Only the three kinds this test meets get a sentence, short ones whose %1
    // and %2 stand for the first and second number of the diagnosis.
    DiagnosisSentences sentences;
    sentences[static_cast<std::size_t>(DiagnosisKind::NoReplyRtu)] = u"none in %1 ms";
    sentences[static_cast<std::size_t>(DiagnosisKind::LateReply)] = u"%1 bytes by %2 ms";
    sentences[static_cast<std::size_t>(DiagnosisKind::StaleBytesDiscarded)] = u"%1 stale";
    CallRecord read;
    read.function = LibraryFunction::ReadRegisters;
    read.errorNumber = ETIMEDOUT;
    const WireFrames frames{{9, 3, 0, 0x20, 0, 2, 0xC5, 0x4D}, {}, true};
    const Clock::time_point start{};
    const WitnessedCall timedOut{{}, 1, {std::chrono::milliseconds(500), {}}, start};

    DiagnosisColumn column(sentences);
    std::optional<DiagnosisColumn::LateCell> late;
    EXPECT_EQ(column.Cell(read, frames, timedOut, &late), u"none in 500 ms");
    EXPECT_FALSE(late);
    EXPECT_TRUE(column.Watching());

    // The same read again, now successful, with 9 bytes found unread before it was sent. Those
    // bytes are the late reply to the first read.
    read.errorNumber = 0;
    read.unreadBefore = 9;
    WitnessedCall next = timedOut;
    // Starts 2500 ms after the first read did. Nobody looked at the line in between, so this is
    // the earliest moment at which the late reply is known to have been there, and the first
    // call's new text gives 2500 ms.
    next.startedAt = start + std::chrono::milliseconds(2500);
    EXPECT_EQ(column.Cell(read, frames, next, &late), u"9 stale");
    ASSERT_TRUE(late);
    // Calls are numbered from 0 in the order their cells were asked for, so this is the first
    // read. Its new text replaces a cell already shown and is not counted as a third call.
    EXPECT_EQ(late->call, 0u);
    EXPECT_EQ(late->text, u"9 bytes by 2500 ms");
    EXPECT_EQ(column.CallsShown(), 2u);
    EXPECT_FALSE(column.Watching());
}

// Every sentence, its numbers filled with the widest a diagnosis names, in each language.
class DiagnosisSentence : public testing::TestWithParam<Language> {};

TEST_P(DiagnosisSentence, OfEveryKindFillsEveryPlaceholderAndFitsOneLine) {
    DiagnosisSentences sentences;
    const auto strings = InLanguage(diagnosis_sentences::kStrings, GetParam());
    // One fewer than the kinds, because None has no sentence. The string for a kind is therefore
    // found at kind - 1, and the slot for None stays empty, which the check for empty text below
    // relies on.
    ASSERT_EQ(strings.size(), sentences.size() - 1);
    for (std::size_t kind = 1; kind < sentences.size(); ++kind) {
        sentences[kind] = strings[kind - 1].text;
    }
    EXPECT_EQ(DiagnosisText({}, sentences), u"");
    for (std::size_t kind = 1; kind < sentences.size(); ++kind) {
        // The first number is the largest a 32-bit int holds. The others are 4294967295 seconds,
        // the most a 32-bit unsigned timeout can give, in milliseconds: 4294967295 x 1000 =
        // 4294967295000.
        const Diagnosis widest{static_cast<DiagnosisKind>(kind),
                               {2147483647LL, 4294967295000LL, 4294967295000LL, 4294967295000LL}};
        const std::u16string text = DiagnosisText(widest, sentences);
        EXPECT_FALSE(text.empty()) << kind;
        // A percent sign left in the text means a placeholder that was not filled, such as one
        // with a number the diagnosis does not have. For the same reason no sentence can use the
        // sign as ordinary text.
        EXPECT_EQ(text.find(u'%'), std::u16string::npos) << kind;
        EXPECT_EQ(text.find_first_of(u"\t\r\n"), std::u16string::npos) << kind;
        // The whole sentence within what the window loads of one.
        EXPECT_LT(sentences[kind].size(), std::size_t{kDiagnosisSentenceCapacity}) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DiagnosisSentence,
                         testing::Values(Language::English, Language::Japanese));

}  // namespace
