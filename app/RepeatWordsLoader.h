#pragma once

// The repeat's words, from the string table of the build's language.

#include "core/RepeatWords.h"

RepeatWords LoadRepeatWords();
