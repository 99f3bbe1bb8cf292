#pragma once

// Icons of the program's resources, and the system's icon metrics.

#include "Win32Types.h"

int GetSystemMetrics(int index);

// Loads an icon group of the program's resources; the handle lives as long as the process.
HICON LoadIconW(UINT id);
