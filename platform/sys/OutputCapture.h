#pragma once

// Takes what the process writes to its standard output and standard error between Start and
// Stop into a temporary file of its own, so that none of it reaches where they lead, and gives
// it back as text. Both are flushed before they are taken and before they are given back.

#include <string>

class OutputCapture {
public:
    OutputCapture() = default;
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    ~OutputCapture();

    // False, with nothing changed, when there is no file to take the output.
    bool Start();
    // What was written since Start; the output goes where it went before.
    std::string Stop();

private:
    int file_ = -1;
    int savedOutput_ = -1;
    int savedError_ = -1;
    bool capturing_ = false;
};
