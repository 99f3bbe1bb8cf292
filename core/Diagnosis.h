#pragma once

// Why a call failed, or what warning sign a call that succeeded carries, read from its record,
// its frames, the timeouts in force and any bytes that came after it: never by asking the device
// again. A diagnosis says what the evidence shows and names candidates for what it cannot see.

#include <array>
#include <chrono>
#include <cstdint>

#include "CallRecord.h"
#include "WireTrace.h"

// Each diagnosis has one sentence, in the order of the sentences' resources.
enum class DiagnosisKind : std::uint8_t {
    None,  // a clean call
    // The call's own arguments.
    AddressOutsideRange,
    CountOutsideRange,
    SlaveRefused,
    SlaveNotSet,
    // The context and its connection.
    NoContext,
    NotConnected,
    ConnectionRefused,
    ConnectionClosed,
    // What came back, or did not.
    NoReplyTcp,
    NoReplyRtu,
    NoReplyToBroadcast,
    LateReply,
    PartialReply,
    BadFrameRtu,
    CutAfterUnknownFunction,
    ReplyDisagrees,
    Echo,
    OtherSlave,
    OtherUnitTcp,
    StaleBytesDiscarded,
    // The device's exceptions.
    IllegalFunction,
    IllegalAddressOfBlock,
    IllegalAddress,
    IllegalValue,
    DeviceFailure,
    AcknowledgedOrRefused,
    DeviceBusy,
    GatewayPathUnavailable,
    GatewayTargetSilent,
    UndefinedException,
};

inline constexpr int kDiagnosisKinds = static_cast<int>(DiagnosisKind::UndefinedException) + 1;

// The timeouts of the context while the call ran.
struct TimeoutsInForce {
    std::chrono::microseconds response{};
    std::chrono::microseconds byte{};  // 0: off, the response timeout covers the whole reply
};

// Bytes that came after a call had timed out, as a watch of the line or socket saw them.
struct LateBytes {
    int count = 0;  // 0: none seen
    // From the call's start to the moment they were seen waiting: they came no later.
    std::chrono::milliseconds seenAfter{};
};

struct CallEvidence {
    const CallRecord& record;
    const WireFrames& frames;
    int headerLength;  // 7 over TCP, 1 over RTU, 0 without a context
    TimeoutsInForce timeouts;
    LateBytes late{};
};

// The numbers a sentence names, as its placeholders %1 to %4 take them.
inline constexpr std::size_t kDiagnosisNumbers = 4;

struct Diagnosis {
    DiagnosisKind kind = DiagnosisKind::None;
    std::array<long long, kDiagnosisNumbers> numbers{};
};

Diagnosis Diagnose(const CallEvidence& evidence);

// A response timeout that would have caught bytes seen this long after the request, with room to
// spare, in whole tenths of a second.
std::chrono::milliseconds SuggestedResponseTimeout(std::chrono::milliseconds seenAfter);
