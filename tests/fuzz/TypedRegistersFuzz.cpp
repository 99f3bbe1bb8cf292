// A typed value's registers from any text a field can hold, in every type and word order: a
// value is taken only as the registers of its type's width, which read back in the same order
// give the same bits as the value in the plain order.

#include <cstdlib>

#include "FuzzInput.h"
#include "core/TypedRegisters.h"

namespace {

constexpr std::size_t kFieldCapacity = 100;  // a decimal field's text, terminator included

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    std::u16string text = input.Text();
    if (text.size() >= kFieldCapacity) text.resize(kFieldCapacity - 1);
    for (std::size_t type = 0; type < kValueTypeNames.size(); ++type) {
        const auto valueType = static_cast<ValueType>(type);
        const auto plain = TypedRegisters(text, valueType, WordOrder::ABCD);
        for (std::size_t order = 0; order < kWordOrderNames.size(); ++order) {
            const auto wordOrder = static_cast<WordOrder>(order);
            const auto registers = TypedRegisters(text, valueType, wordOrder);
            if (registers.has_value() != plain.has_value()) std::abort();
            if (!registers) continue;
            if (registers->size() != RegisterCount(valueType)) std::abort();
            if (Combined(*registers, wordOrder) != Combined(*plain, WordOrder::ABCD)) std::abort();
        }
    }
    return 0;
}
