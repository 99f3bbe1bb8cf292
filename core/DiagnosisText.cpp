/*
 * Copies the sentence of the diagnosis's kind, replacing each placeholder with its number in
 * decimal.
 */
#include "DiagnosisText.h"

#include "AsciiText.h"

std::u16string DiagnosisText(const Diagnosis& diagnosis, const DiagnosisSentences& sentences) {
    const std::u16string& sentence = sentences[static_cast<std::size_t>(diagnosis.kind)];
    std::u16string text;
    text.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        // A % at the very end is followed by a zero character, which is no digit, so it is copied
        // unchanged.
        const char16_t next = i + 1 < sentence.size() ? sentence[i + 1] : u'\0';
        if (sentence[i] == u'%' && next >= u'1' && next < u'1' + kDiagnosisNumbers) {
            AppendAscii(text, std::to_string(diagnosis.numbers[next - u'1']));
            ++i;
        } else {
            text += sentence[i];
        }
    }
    return text;
}
