#include "HeapThresholds.h"

#include <malloc.h>

namespace {

// A click that shows 2,000 values lays out about 4,000 characters: HarfBuzz's buffers and Qt's
// glyph arrays take a few hundred KiB for a moment and give them back. With glibc's defaults that
// freed top of the heap is over the trim threshold, so every such click hands it back to the
// kernel with brk and takes it again on the next, paying page faults and TLB flushes on every
// processor the process runs on; a block over the mmap threshold would be mapped and unmapped
// each time likewise. Fixed thresholds above a click's needs keep those pages for the next click.
constexpr int kMmapThresholdBytes = 1 << 20;
constexpr int kTrimThresholdBytes = 4 << 20;

}  // namespace

void SetHeapThresholds() {
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
}
