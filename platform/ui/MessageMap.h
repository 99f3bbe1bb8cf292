#pragma once

// Message maps: each class holds a constant table of typed rows, one per message or control ID,
// and chains to its base class's table. A lookup walks the chain from the most derived table.

#include <span>
#include <variant>

#include "Win32Types.h"

class CCmdTarget;

using VoidHandler = void (CCmdTarget::*)();
using SysCommandHandler = void (CCmdTarget::*)(UINT, LPARAM);
using QueryIconHandler = HCURSOR (CCmdTarget::*)();
using TimerHandler = void (CCmdTarget::*)(UINT_PTR);

struct MessageMapEntry {
    UINT message;
    UINT code;  // the notification code of a WM_COMMAND row
    UINT id;    // the control or command ID of a WM_COMMAND row
    std::variant<VoidHandler, SysCommandHandler, QueryIconHandler, TimerHandler> handler;
};

struct MessageMap {
    const MessageMap* base;
    std::span<const MessageMapEntry> entries;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

protected:
    virtual const MessageMap* GetMessageMap() const;
    const MessageMapEntry* FindMessageEntry(UINT message, UINT code, UINT id) const;
};

// Row builders; each takes a handler of the deriving class and checks its signature.
namespace message_map {

template <class T>
MessageMapEntry Clicked(int id, void (T::*handler)()) {
    return {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), static_cast<VoidHandler>(handler)};
}

// The user chose another item of a drop-down box.
template <class T>
MessageMapEntry SelChange(int id, void (T::*handler)()) {
    return {WM_COMMAND, CBN_SELCHANGE, static_cast<UINT>(id), static_cast<VoidHandler>(handler)};
}

template <class T>
MessageMapEntry Message(UINT message, void (T::*handler)()) {
    return {message, 0, 0, static_cast<VoidHandler>(handler)};
}

template <class T>
MessageMapEntry SysCommand(void (T::*handler)(UINT, LPARAM)) {
    return {WM_SYSCOMMAND, 0, 0, static_cast<SysCommandHandler>(handler)};
}

template <class T>
MessageMapEntry Timer(void (T::*handler)(UINT_PTR)) {
    return {WM_TIMER, 0, 0, static_cast<TimerHandler>(handler)};
}

template <class T>
MessageMapEntry QueryDragIcon(HCURSOR (T::*handler)()) {
    return {WM_QUERYDRAGICON, 0, 0, static_cast<QueryIconHandler>(handler)};
}

}  // namespace message_map
