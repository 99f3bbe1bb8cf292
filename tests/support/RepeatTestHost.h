#pragma once

// A window that a repeat runs from, for tests and benchmarks: its timer brought to the
// repeater, and what the repeater tells it noted.

#include <string>
#include <vector>

#include "app/CallRepeater.h"
#include "core/ModbusMasterDlg.h"
#include "res/resource.h"

// The window a repeat runs from, its timer brought to the repeater, noting what it is told.
class RepeatTestHost : public CDialogEx, public RepeatHost {
public:
    static constexpr UINT_PTR kRepeatTimer = 7;

    RepeatTestHost(CModbusMasterDlg& master, CallPath& calls)
        : CDialogEx(IDD_TRAFFIC_DIALOG, &master),
          repeater(calls, master, *this, kRepeatTimer, *this) {}

    void OnTimeoutSet(const WCHAR* status) override { timeoutSets.emplace_back(status); }
    void OnRepeatEnded(bool completed) override {
        ++ends;
        lastEndCompleted = completed;
    }

    CallRepeater repeater;
    std::vector<std::u16string> timeoutSets;
    int ends = 0;
    bool lastEndCompleted = false;

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {message_map::Timer(&RepeatTestHost::OnTimer)};
        static const MessageMap map{CDialogEx::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnTimer(UINT_PTR id) {
        if (id == kRepeatTimer) repeater.OnTimer();
    }
};
