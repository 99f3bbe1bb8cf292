/*
 * Hands candidate strings to a COM caller through a cursor, next_. Construction, Reset and
 * SetSource only mark the list stale; the following Next or Skip asks the source and starts at the
 * first entry. The object deletes itself when its last reference is released.
 */
#include "CompletionStrings.h"

#include <algorithm>
#include <cstring>
#include <utility>

CompletionStrings::CompletionStrings(win32::CompletionTexts texts) : source_(std::move(texts)) {}

CompletionStrings::CompletionStrings(const CompletionStrings& other)
    : IEnumString(),
      source_(other.source_),
      texts_(other.texts_),
      next_(other.next_),
      stale_(other.stale_) {}

void CompletionStrings::SetSource(win32::CompletionTexts texts) {
    source_ = std::move(texts);
    // Takes effect at the following Next or Skip, even in mid-enumeration, which then restarts
    // from the first candidate.
    stale_ = true;
}

HRESULT CompletionStrings::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) return E_POINTER;
    if (!IsEqualIID(id, IID_IUnknown) && !IsEqualIID(id, IID_IEnumString)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IEnumString*>(this);
    AddRef();
    return S_OK;
}

// The shell calls from the edit's thread only: the counts need no atomics.
ULONG CompletionStrings::AddRef() {
    return ++references_;
}

ULONG CompletionStrings::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

void CompletionStrings::FetchIfStale() {
    if (!stale_) return;
    // Cleared before the source runs, so a source that throws is not asked again until Reset or
    // SetSource.
    stale_ = false;
    next_ = 0;
    // Nothing may leave a COM call as an exception: without its candidates the list stays shut.
    try {
        texts_ = source_ ? source_() : std::vector<std::u16string>{};
    } catch (...) {
        texts_.clear();
    }
}

HRESULT CompletionStrings::Next(ULONG count, LPOLESTR* strings, ULONG* fetched) {
    // Without fetched, only the return code tells how many strings came, which is enough for a
    // count of 1.
    if (strings == nullptr || (fetched == nullptr && count != 1)) return E_INVALIDARG;
    FetchIfStale();
    ULONG given = 0;
    while (given < count && next_ < texts_.size()) {
        const std::u16string& text = texts_[next_];
        // Includes the terminator: a text of 4 characters takes 10 bytes.
        const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
        auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
        // Running out of memory ends the batch early with S_FALSE; the strings already copied
        // belong to the caller, and next_ still points at the uncopied one.
        if (copy == nullptr) break;
        std::memcpy(copy, text.c_str(), bytes);
        strings[given++] = copy;
        ++next_;
    }
    if (fetched != nullptr) *fetched = given;
    return given == count ? S_OK : S_FALSE;
}

HRESULT CompletionStrings::Skip(ULONG count) {
    FetchIfStale();
    const std::size_t left = texts_.size() - next_;
    // Clamped to the end: with 5 left, Skip(8) advances 5 and returns S_FALSE.
    next_ += std::min<std::size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
}

HRESULT CompletionStrings::Reset() {
    stale_ = true;
    return S_OK;
}

HRESULT CompletionStrings::Clone(IEnumString** copy) {
    if (copy == nullptr) return E_POINTER;
    *copy = nullptr;
    try {
        *copy = new CompletionStrings(*this);
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}
