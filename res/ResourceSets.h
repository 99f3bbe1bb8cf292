#pragma once

// The four resource sets, one per program and language. A build links one of them as its
// ProgramResources(); tests may look at all four.

#include "platform/ui/Resources.h"

const ResourceModule& NettapEnglishResources();
const ResourceModule& NettapJapaneseResources();
const ResourceModule& LinetapEnglishResources();
const ResourceModule& LinetapJapaneseResources();
