#pragma once

// The name of the program's desktop entry (its file name without ".desktop"), the same for every
// language build of a program: a desktop ties the program's windows to the entry's icon by it.
// Each build links the one of its program.
const char* ProgramDesktopEntry();
