#pragma once

// The rate a terminal runs at, in baud, as the kernel holds it: a rate without a B constant of
// its own shows in termios2 only.
unsigned TerminalRate(int fd);
