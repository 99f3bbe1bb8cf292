/*
 * Walks back from the row before the given one to the nearest creation or free, which alone
 * decides the context.
 */
#include "SessionContext.h"

std::optional<std::size_t> CreationOfRow(std::span<const CallRecord> session, std::size_t row) {
    for (std::size_t before = std::min(row, session.size()); before-- > 0;) {
        const CallRecord& record = session[before];
        if (record.function == LibraryFunction::Free) return std::nullopt;
        if (FunctionRow(record.function).shape == CallShape::Creation) {
            // A failed creation leaves no context, so older ones do not count.
            if (record.ret == -1) return std::nullopt;
            return before;
        }
    }
    return std::nullopt;
}
