#pragma once

// The run-time's file descriptors, as output capture needs them.

#include <string>

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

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
