#include "LateReplyWatch.h"

void LateReplyWatch::Begin(Clock::time_point requestedAt) {
    watching_ = true;
    requestedAt_ = requestedAt;
}

LateBytes LateReplyWatch::Look(int unread, Clock::time_point now) {
    if (!watching_) return {};
    const auto after = std::chrono::ceil<std::chrono::milliseconds>(now - requestedAt_);
    if (unread > 0) {
        watching_ = false;
        return {unread, after};
    }
    if (after >= kWatchFor) watching_ = false;
    return {};
}
