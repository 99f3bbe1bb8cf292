#pragma once

// The diagnoses' sentences, from the string table of the build's language.

#include "core/DiagnosisText.h"

// Room for each sentence, terminator included; a longer one would be cut.
inline constexpr int kDiagnosisSentenceCapacity = 512;

DiagnosisSentences LoadDiagnosisSentences();
