#pragma once

// The run-time's file descriptors, as output capture needs them.

#include <cstdio>
#include <string>

// The descriptor the stream writes to. A program started without standard handles (as the
// desktop starts one) has streams that write to no descriptor at all, and fail: such a stream is
// first given one on the null device, which a capture can then point elsewhere. -1 when it
// cannot be given one.
int StreamDescriptor(FILE* stream);

// A temporary file of the process's own, read and written, gone when closed; -1 when none.
int OpenScratchFile();
// Empties the file and puts its position at its start.
bool EmptyFile(int fd);
// A new descriptor for what fd refers to; -1 when fd is not open.
int Duplicate(int fd);
// Makes target refer to what source refers to.
void DuplicateOnto(int source, int target);
void CloseDescriptor(int fd);
// The file's whole content.
std::string ReadWholeFile(int fd);
