#pragma once

// The serial lines this process holds: for each, the descriptor that holds its lock (the claim)
// beside the one libmodbus opened for it (-1 until libmodbus has). Exclusive mode belongs to the
// terminal and outlives every descriptor of a pseudo-terminal whose other side stays open, so
// each line still held when the process ends leaves it: at a normal exit, and on SIGTERM,
// SIGINT, SIGHUP and SIGQUIT, which then end the process as they would have.

// Records a claim whose library descriptor is not known yet; false when no room is left.
bool HoldLine(int claimFd);

// The claim recorded last without a library descriptor now has one.
void BindHeldLine(int libraryFd);

// Forgets the claim of a library descriptor (-1: the one without any) and returns it, or -1
// when there is none.
int LetGoHeldLine(int libraryFd);
