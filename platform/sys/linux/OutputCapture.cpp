#include "platform/sys/OutputCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

// The C library's standard streams are variables here, so the capture points them at a stream in
// memory and back: no system call and no copy through a file, which keeps a traced call's cost
// near the cost of the trace's own formatting. What the streams held before stays in their
// buffers and goes out after, in order.
struct OutputCapture::Diversion {
    FILE* memory = nullptr;
    char* text = nullptr;
    std::size_t size = 0;
    FILE* savedOutput = nullptr;
    FILE* savedError = nullptr;
};

OutputCapture::OutputCapture() : diversion_(std::make_unique<Diversion>()) {}

OutputCapture::~OutputCapture() {
    Stop();
}

bool OutputCapture::Start() {
    Diversion& d = *diversion_;
    if (d.memory != nullptr) return true;
    const int kept = errno;  // a call's error number outlives its capture
    d.memory = open_memstream(&d.text, &d.size);
    if (d.memory != nullptr) {
        d.savedOutput = std::exchange(stdout, d.memory);
        d.savedError = std::exchange(stderr, d.memory);
    }
    errno = kept;
    return d.memory != nullptr;
}

std::string OutputCapture::Stop() {
    Diversion& d = *diversion_;
    if (d.memory == nullptr) return {};
    const int kept = errno;
    stdout = d.savedOutput;
    stderr = d.savedError;
    std::fclose(d.memory);  // sets text and size
    d.memory = nullptr;
    std::string taken(d.text, d.size);
    std::free(d.text);
    d.text = nullptr;
    errno = kept;
    return taken;
}
