#pragma once

// The diagnoses' sentences and their column's heading, from the string table of the build's
// language.

#include "core/DiagnosisText.h"

// Room for each sentence, terminator included; a longer one would be cut.
inline constexpr int kDiagnosisSentenceCapacity = 512;

DiagnosisSentences LoadDiagnosisSentences();
// The heading of the traffic list's column of them.
std::u16string LoadDiagnosisHeading();
