#include "platform/sys/OutputCapture.h"

#include <cerrno>
#include <cstdio>

#include "Descriptors.h"

// The run-time's standard streams are fixed here, so the capture points the descriptors they
// write to at a scratch file of its own, kept from one capture to the next.
struct OutputCapture::Diversion {
    int file = -1;
    int output = -1;  // the descriptors of stdout and stderr
    int error = -1;
    int savedOutput = -1;
    int savedError = -1;
    bool capturing = false;
};

namespace {

// Puts saved back onto target, or closes target when it was closed before (saved is -1).
void Restore(int saved, int target) {
    if (saved >= 0) {
        DuplicateOnto(saved, target);
        CloseDescriptor(saved);
    } else {
        CloseDescriptor(target);
    }
}

}  // namespace

OutputCapture::OutputCapture() : diversion_(std::make_unique<Diversion>()) {}

OutputCapture::~OutputCapture() {
    Stop();
    if (diversion_->file >= 0) CloseDescriptor(diversion_->file);
}

bool OutputCapture::Start() {
    Diversion& d = *diversion_;
    if (d.capturing) return true;
    const int kept = errno;  // a call's error number outlives its capture
    // First the streams' own descriptors, so that the scratch file never takes one of theirs.
    if (d.output < 0) d.output = StreamDescriptor(stdout);
    if (d.error < 0) d.error = StreamDescriptor(stderr);
    if (d.file < 0) d.file = OpenScratchFile();
    if (d.output < 0 || d.error < 0 || d.file < 0 || !EmptyFile(d.file)) {
        errno = kept;
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    d.savedOutput = Duplicate(d.output);
    d.savedError = Duplicate(d.error);
    DuplicateOnto(d.file, d.output);
    DuplicateOnto(d.file, d.error);
    d.capturing = true;
    errno = kept;
    return true;
}

std::string OutputCapture::Stop() {
    Diversion& d = *diversion_;
    if (!d.capturing) return {};
    const int kept = errno;
    std::fflush(stdout);
    std::fflush(stderr);
    Restore(d.savedOutput, d.output);
    Restore(d.savedError, d.error);
    d.capturing = false;
    std::string text = ReadWholeFile(d.file);
    errno = kept;
    return text;
}
