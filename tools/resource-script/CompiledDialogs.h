#pragma once

// What windres cannot compile as a resource script writes it, set right in its compiled
// resources (.res): it upper-cases the class name of a CONTROL row (`msctls_netaddress` becomes
// `MSCTLS_NETADDRESS`) and gives an ICON row no size. Each dialog template of the tables has
// its controls' classes and places written back as the tables give them.

#include <string>
#include <vector>

#include "platform/ui/Resources.h"

// False, with *error set, when the compiled resources do not hold the tables' templates.
bool AmendCompiledDialogs(std::vector<unsigned char>& compiled, const ResourceModule& resources,
                          std::string* error);
