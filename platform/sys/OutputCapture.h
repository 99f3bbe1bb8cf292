#pragma once

// Takes what the process writes to its standard output and standard error between Start and
// Stop, so that none of it reaches where they lead, and gives it back as text.

#include <memory>
#include <string>

class OutputCapture {
public:
    OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    ~OutputCapture();

    // False, with nothing changed, when the output cannot be taken.
    bool Start();
    // What was written since Start; the output goes where it went before.
    std::string Stop();

private:
    struct Diversion;  // each platform's own means of taking the output
    std::unique_ptr<Diversion> diversion_;
};
