#pragma once

// The candidates of an edit's autocomplete as the shell reads them: an IEnumString that asks its
// source afresh whenever the shell starts over (Reset), since serial adapters come and go.
// Includes the system's COM headers: for ShellAutoComplete.cpp and the tests only.

#include <objidl.h>

#include <string>
#include <vector>

#include "ShellAutoComplete.h"

class CompletionStrings final : public IEnumString {
public:
    // With one reference, the caller's.
    explicit CompletionStrings(win32::CompletionTexts texts);
    CompletionStrings& operator=(const CompletionStrings&) = delete;

    // From the next Reset on, the candidates come from texts.
    void SetSource(win32::CompletionTexts texts);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, LPOLESTR* strings, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumString** copy) override;

private:
    // Clone's: the same candidates at the same place, with a reference of its own.
    CompletionStrings(const CompletionStrings& other);
    ~CompletionStrings() = default;
    void FetchIfStale();

    ULONG references_ = 1;
    win32::CompletionTexts source_;
    std::vector<std::u16string> texts_;
    std::size_t next_ = 0;
    bool stale_ = true;
};
