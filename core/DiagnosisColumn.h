#pragma once

// The diagnosis column of a traffic list and its summary line: each call's diagnosis as the
// list shows it, numbered in the order shown, and, when a timed-out call's late reply shows
// (at the next data call's flush, or from the window's timer), that call's new text.

#include <cstdint>
#include <optional>
#include <string>

#include "CallWitness.h"
#include "DiagnosisText.h"
#include "LateReplyWatch.h"

class DiagnosisColumn {
public:
    explicit DiagnosisColumn(const DiagnosisSentences& sentences) : sentences_(sentences) {}

    // An earlier call's cell, to be shown again; call: its number in the order shown, from 0.
    struct LateCell {
        std::uint64_t call;
        std::u16string text;
    };

    // Each call the list shows, in order: its cell. *late: an earlier call's new cell, when this
    // call's flush counted that call's late reply.
    std::u16string Cell(const CallRecord& record, const WireFrames& frames,
                        const WitnessedCall& witnessed, std::optional<LateCell>* late);
    // How many calls have been shown.
    std::uint64_t CallsShown() const { return shown_; }

    // Whether a timed-out call waits for its late reply, on which context, and whether over a
    // serial line (else a socket).
    bool Watching() const { return watch_.Watching(); }
    modbus_t* WatchedContext() const { return watch_.Context(); }
    bool WatchesSerialLine() const { return watch_.HeaderLength() == kRtuHeaderLength; }
    // From the window's timer: unread, the bytes waiting now on the watched context's line or
    // socket.
    std::optional<LateCell> Look(int unread, LateReplyWatch::Clock::time_point now);
    void EndWatch() { watch_.End(); }

private:
    static constexpr int kRtuHeaderLength = 1;  // an RTU frame's slave address

    std::optional<LateCell> CellOf(const std::optional<LateReplyWatch::Update>& update) const;

    const DiagnosisSentences& sentences_;
    LateReplyWatch watch_;
    std::uint64_t shown_ = 0;
};
