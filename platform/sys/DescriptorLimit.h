#pragma once

// libmodbus waits on its descriptors with select(), whose set has room for descriptors below
// FD_SETSIZE only; a higher one makes the process abort. Called once at start-up, before the
// first context connects, so that a connect beyond that room fails with EMFILE instead.
void KeepDescriptorsWithinSelectRange();
