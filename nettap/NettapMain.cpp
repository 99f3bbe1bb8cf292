// The one application object of the program; the entry runs it.

#include "NettapApp.h"

CNettapApp theApp;
