#pragma once

// The allocator's thresholds for a window whose clicks lay out long texts again and again.
void SetHeapThresholds();
