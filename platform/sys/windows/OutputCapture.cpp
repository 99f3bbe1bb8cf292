#include "platform/sys/OutputCapture.h"

#include <cerrno>
#include <cstdio>

#include "Descriptors.h"

// The run-time's standard streams are fixed here, so the capture points their descriptors at a
// scratch file of its own, kept from one capture to the next.
struct OutputCapture::Diversion {
    int file = -1;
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
    if (d.file < 0) d.file = OpenScratchFile();
    if (d.file < 0 || !EmptyFile(d.file)) {
        errno = kept;
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    d.savedOutput = Duplicate(kStandardOutput);
    d.savedError = Duplicate(kStandardError);
    DuplicateOnto(d.file, kStandardOutput);
    DuplicateOnto(d.file, kStandardError);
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
    Restore(d.savedOutput, kStandardOutput);
    Restore(d.savedError, kStandardError);
    d.capturing = false;
    std::string text = ReadWholeFile(d.file);
    errno = kept;
    return text;
}
