#include "LateReplyWatch.h"

std::optional<LateReplyWatch::Update> LateReplyWatch::OnCall(std::uint64_t call,
                                                             const CallRecord& record,
                                                             const WireFrames& frames,
                                                             const WitnessedCall& witnessed) {
    std::optional<Update> update;
    if (watching_) {
        if (IsDataCall(FunctionRow(record.function).shape)) {
            update = Seen(record.unreadBefore, witnessed.startedAt);
        }
        watching_ = false;
    }
    if (IsDataCall(FunctionRow(record.function).shape) && record.errorNumber == ETIMEDOUT) {
        watching_ = true;
        call_ = call;
        record_ = record;
        frames_ = frames;
        headerLength_ = witnessed.headerLength;
        timeouts_ = witnessed.timeouts;
        startedAt_ = witnessed.startedAt;
    }
    return update;
}

std::optional<LateReplyWatch::Update> LateReplyWatch::Look(int unread, Clock::time_point now) {
    if (!watching_) return std::nullopt;
    std::optional<Update> update = Seen(unread, now);
    if (update || now - startedAt_ >= kWatchFor) watching_ = false;
    return update;
}

std::optional<LateReplyWatch::Update> LateReplyWatch::Seen(int unread, Clock::time_point at) {
    if (unread <= 0) return std::nullopt;
    const LateBytes late{unread, std::chrono::ceil<std::chrono::milliseconds>(at - startedAt_)};
    return Update{call_, Diagnose({record_, frames_, headerLength_, timeouts_, late})};
}
