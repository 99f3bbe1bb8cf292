/*
 * Passes each shown call to the late-reply watch and words its diagnosis; what the watch reports,
 * from Cell or Look, becomes an earlier call's new text through CellOf.
 */
#include "DiagnosisColumn.h"

std::u16string DiagnosisColumn::Cell(const CallRecord& record, const WireFrames& frames,
                                     const WitnessedCall& witnessed,
                                     std::optional<LateCell>* late) {
    *late = CellOf(watch_.OnCall(shown_++, record, frames, witnessed));
    // No late bytes are passed here, so a timed-out call is never worded as LateReply at first.
    return DiagnosisText(Diagnose({record, frames, witnessed.headerLength, witnessed.timeouts}),
                         sentences_);
}

std::optional<DiagnosisColumn::LateCell> DiagnosisColumn::Look(
    int unread, LateReplyWatch::Clock::time_point now) {
    return CellOf(watch_.Look(unread, now));
}

std::optional<DiagnosisColumn::LateCell> DiagnosisColumn::CellOf(
    const std::optional<LateReplyWatch::Update>& update) const {
    if (!update) return std::nullopt;
    return LateCell{update->call, DiagnosisText(update->diagnosis, sentences_)};
}
