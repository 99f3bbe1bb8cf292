#pragma once

// A build's resource script for the Windows resource compiler, written from the same resource
// tables the Linux builds show.

#include <string>

#include "platform/ui/Resources.h"
#include "res/VersionRecord.h"

struct ResourceFiles {
    std::string icon;      // the icon group's .ico
    std::string manifest;  // the application manifest
};

std::string WriteResourceScript(const ResourceModule& resources, const VersionStrings& version,
                                const ResourceFiles& files);
