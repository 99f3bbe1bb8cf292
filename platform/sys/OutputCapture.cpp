/*
 * Points descriptors 1 and 2 at one scratch file and reads it back as text. Start keeps duplicates
 * of both, Stop puts them back, and the scratch file stays open for the next capture until the
 * destructor closes it.
 */
#include "OutputCapture.h"

#include <cerrno>
#include <cstdio>

#include "Descriptors.h"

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

OutputCapture::~OutputCapture() {
    if (capturing_) Stop();
    if (file_ >= 0) CloseDescriptor(file_);
}

bool OutputCapture::Start() {
    if (capturing_) return true;
    const int kept = errno;  // a call's error number outlives its capture
    if (file_ < 0) file_ = OpenScratchFile();
    if (file_ < 0 || !EmptyFile(file_)) {
        errno = kept;
        return false;
    }
    // Text buffered before the switch has to leave now, or a later flush would carry it into the
    // capture.
    std::fflush(stdout);
    std::fflush(stderr);
    savedOutput_ = Duplicate(kStandardOutput);
    savedError_ = Duplicate(kStandardError);
    DuplicateOnto(file_, kStandardOutput);
    DuplicateOnto(file_, kStandardError);
    capturing_ = true;
    errno = kept;
    return true;
}

std::string OutputCapture::Stop() {
    if (!capturing_) return {};
    const int kept = errno;
    // Flushed after the restore, buffered text would miss the scratch file.
    std::fflush(stdout);
    std::fflush(stderr);
    Restore(savedOutput_, kStandardOutput);
    Restore(savedError_, kStandardError);
    capturing_ = false;
    std::string text = ReadWholeFile(file_);
    errno = kept;
    return text;
}
