// The one application object of the program; the entry runs it.

#include "LinetapApp.h"

CLinetapApp theApp;
