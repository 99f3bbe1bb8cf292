// The diagnosis of any call with any frames, over TCP's header, RTU's, and any other length: it
// stays within the frames, gives a kind the sentences know, and every sentence of both languages
// takes its numbers whole.

#include <cstdlib>
#include <iterator>

#include "FuzzInput.h"
#include "core/Diagnosis.h"
#include "core/DiagnosisText.h"
#include "res/DiagnosisSentences.h"

namespace {

// The error numbers the diagnosis tells apart, and one it does not.
constexpr int kErrors[] = {0,           EINVAL,    EMBMDATA,  ECONNREFUSED, ECONNRESET,
                           EPIPE,       EBADF,     ETIMEDOUT, EMBBADCRC,    EMBBADDATA,
                           EMBBADSLAVE, EMBBADEXC, EMBXILADD, EMBXGTAR,     ENOENT};

DiagnosisSentences SentencesIn(Language language) {
    DiagnosisSentences sentences;
    const auto strings = InLanguage(diagnosis_sentences::kStrings, language);
    for (std::size_t kind = 1; kind < sentences.size(); ++kind) {
        sentences[kind] = strings[kind - 1].text;
    }
    return sentences;
}

const DiagnosisSentences kEnglish = SentencesIn(Language::English);
const DiagnosisSentences kJapanese = SentencesIn(Language::Japanese);

bool TakesItsNumbers(const Diagnosis& diagnosis, const DiagnosisSentences& sentences) {
    const std::u16string text = DiagnosisText(diagnosis, sentences);
    return text.empty() == (diagnosis.kind == DiagnosisKind::None) &&
           text.find(u'%') == std::u16string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t shape = input.Byte();
    const int headerLength = (shape & 3) == 0 ? 7 : (shape & 3) == 1 ? 1 : input.Byte() % 12;
    CallRecord record;
    record.function = static_cast<LibraryFunction>(input.Byte() % 16);
    record.errorNumber = kErrors[input.Byte() % std::size(kErrors)];
    record.reachedLibrary = (shape & 4) != 0;
    record.arguments.address = input.Int32();
    record.arguments.count = input.Int32();
    record.arguments.slave = input.Int32();
    record.unreadBefore = input.Int32();
    const LateBytes late{input.Byte(), std::chrono::milliseconds(input.Int32())};
    WireFrames frames;
    frames.requestSent = (shape & 8) != 0;
    // Each frame as its own allocation, so that a read past its end shows.
    frames.sent.resize(input.Byte());
    for (std::uint8_t& byte : frames.sent) byte = input.Byte();
    frames.received.resize(input.Byte());
    for (std::uint8_t& byte : frames.received) byte = input.Byte();

    const TimeoutsInForce timeouts{std::chrono::microseconds(input.Int32()),
                                   std::chrono::microseconds(input.Int32())};
    const Diagnosis diagnosis = Diagnose({record, frames, headerLength, timeouts, late});
    if (static_cast<int>(diagnosis.kind) >= kDiagnosisKinds) std::abort();
    if (!TakesItsNumbers(diagnosis, kEnglish) || !TakesItsNumbers(diagnosis, kJapanese)) {
        std::abort();
    }
    return 0;
}
