#pragma once

// A diagnosis as the one sentence its kind has in the build's language, its numbers put in.

#include <array>
#include <string>

#include "Diagnosis.h"

// The sentences in the build's language, one for each kind (None's is empty). A sentence names
// its diagnosis's numbers as %1 to %4.
using DiagnosisSentences = std::array<std::u16string, kDiagnosisKinds>;

// Empty for a clean call.
std::u16string DiagnosisText(const Diagnosis& diagnosis, const DiagnosisSentences& sentences);
