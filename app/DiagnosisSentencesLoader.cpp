/*
 * Fills the table of diagnosis sentences and the column heading from string resources.
 */
#include "DiagnosisSentencesLoader.h"

#include "res/DiagnosisSentences.h"

static_assert(diagnosis_sentences::kCount == kDiagnosisKinds - 1,
              "one sentence for each kind of diagnosis but None");

DiagnosisSentences LoadDiagnosisSentences() {
    DiagnosisSentences sentences;
    WCHAR text[kDiagnosisSentenceCapacity];
    // Entry 0, for None, stays as constructed. Kind 1 takes IDS_DIAGNOSIS_FIRST itself and kind 2
    // the id after it, so the ids must be consecutive and in the order of the kinds.
    for (std::size_t kind = 1; kind < sentences.size(); ++kind) {
        LoadStringW(IDS_DIAGNOSIS_FIRST + static_cast<UINT>(kind - 1), text,
                    kDiagnosisSentenceCapacity);
        sentences[kind] = text;
    }
    return sentences;
}

std::u16string LoadDiagnosisHeading() {
    WCHAR text[kDiagnosisSentenceCapacity];
    LoadStringW(IDS_WORD_DIAGNOSIS_HEADER, text, kDiagnosisSentenceCapacity);
    return text;
}
