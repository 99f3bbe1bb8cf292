/*
 * Finds the row for a message by searching the object's own table and then each base table in
 * turn, so a deriving class's row hides a base row with the same key.
 */
#include "MessageMap.h"

const MessageMap* CCmdTarget::GetMessageMap() const {
    // The null base ends the walk in FindMessageEntry.
    static const MessageMap root{nullptr, {}};
    return &root;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            // All three values must match. Rows other than Clicked hold 0 for code and id, so a
            // lookup for them has to pass zeros.
            if (entry.message == message && entry.code == code && entry.id == id) return &entry;
        }
    }
    return nullptr;
}
