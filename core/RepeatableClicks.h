#pragma once

// A window whose clicks a repeat makes again: each repetition goes the way of the click on the
// window's button for it, into the window's own state, and shows there as that click shows.

#include "CallPath.h"

class RepeatableClicks {
public:
    // Makes the call asked for as the window's button for it would, with the request's
    // arguments in place of the fields' and the values it writes in place of the send field's,
    // and shows it as that click does; false, with no call made, when the window has no button
    // for the call.
    virtual bool RepeatClick(const CallRequest& request) = 0;

protected:
    ~RepeatableClicks() = default;
};
