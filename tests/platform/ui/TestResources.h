#pragma once

// The layer test's resource set: the test dialogs' templates alone. The test programs link it as
// their program resources; the Windows build compiles it into their resources too.

#include "platform/ui/Resources.h"

const ResourceModule& LayerTestResources();
