#include "platform/sys/OutputCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

// The C library's standard streams are variables here, so the capture points them at a stream in
// memory and back: no system call and no copy through a file, which keeps a traced call's cost
// near the cost of the trace's own formatting. What the streams held before stays in their
// buffers and goes out after, in order. The stream in memory lives as long as the capture, so
// that another thread still writing to it just after it was taken writes into something alive.
struct OutputCapture::Diversion {
    FILE* memory = nullptr;  // rewound after each take
    char* text = nullptr;
    std::size_t size = 0;
    FILE* savedOutput = nullptr;
    FILE* savedError = nullptr;
    bool capturing = false;
};

OutputCapture::OutputCapture() : diversion_(std::make_unique<Diversion>()) {}

OutputCapture::~OutputCapture() {
    Stop();
    if (diversion_->memory != nullptr) std::fclose(diversion_->memory);
    std::free(diversion_->text);
}

bool OutputCapture::Start() {
    Diversion& d = *diversion_;
    if (d.capturing) return true;
    const int kept = errno;  // a call's error number outlives its capture
    if (d.memory == nullptr) d.memory = open_memstream(&d.text, &d.size);
    if (d.memory != nullptr) {
        d.savedOutput = std::exchange(stdout, d.memory);
        d.savedError = std::exchange(stderr, d.memory);
        d.capturing = true;
    }
    errno = kept;
    return d.capturing;
}

std::string OutputCapture::Stop() {
    Diversion& d = *diversion_;
    if (!d.capturing) return {};
    const int kept = errno;
    stdout = d.savedOutput;
    stderr = d.savedError;
    d.capturing = false;
    std::fflush(d.memory);  // sets text and size: what was written since the last rewind
    std::string taken(d.text, d.size);
    fseeko(d.memory, 0, SEEK_SET);
    errno = kept;
    return taken;
}
