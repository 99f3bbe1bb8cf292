/*
 * Each call looks its control up again by ID, so the driver keeps no control handles between
 * calls, and before the dialog has a window Control gives null.
 */
#include "ControlDriver.h"

#include "BackEndInput.h"
#include "platform/ui/BackEnd.h"

namespace {
// More than any field takes, however long what a test types into it.
constexpr int kTextCapacity = 1 << 16;
}  // namespace

NativeWindow* ControlDriver::Control(int id) const {
    return dialog_.Handle() != nullptr ? backend::Control(dialog_.Handle(), id) : nullptr;
}

std::u16string ControlDriver::Text(int id) const {
    std::u16string text(kTextCapacity, u'\0');
    // The returned length trims the zero-filled buffer: a field showing 12 leaves two characters.
    text.resize(backend::GetText(Control(id), text.data(), kTextCapacity));
    return text;
}

void ControlDriver::SetText(int id, std::u16string_view text) const {
    backend::SetText(Control(id), std::u16string(text).c_str());
}

void ControlDriver::Type(int id, std::u16string_view text) const {
    back_end_input::Type(Control(id), text);
}

void ControlDriver::Click(int id) const {
    backend::Click(Control(id));
}
