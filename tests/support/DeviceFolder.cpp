/*
 * Builds a throwaway directory tree that port-listing code can be pointed at through Places(). The
 * Add methods fill its device folder by way of Prepared, SetPortType fills the attribute folder
 * beside it, and the destructor removes both.
 */
#include "DeviceFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

DeviceFolder::DeviceFolder() {
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path only
    // after the call.
    std::string pattern = (fs::temp_directory_path() / "devices-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    root_ = pattern;
    places_ = {(root_ / "dev").string(), (root_ / "sys-class-tty").string()};
    fs::create_directories(places_.devices);
}

DeviceFolder::~DeviceFolder() {
    for (const int terminal : terminals_) close(terminal);
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void DeviceFolder::AddPseudoTerminal(const std::string& path) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    // Stored before the next checks, which return on failure, so the destructor still closes it.
    terminals_.push_back(terminal);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    AddLink(path, ptsname(terminal));
}

void DeviceFolder::AddLink(const std::string& path, const std::string& target) {
    fs::create_symlink(target, Prepared(path));
}

void DeviceFolder::AddPlainFile(const std::string& path) {
    std::ofstream(Prepared(path)) << "not a device\n";
}

void DeviceFolder::SetPortType(const std::string& port, int type) {
    const fs::path folder = fs::path(places_.ttyClass) / port;
    fs::create_directories(folder);
    std::ofstream(folder / "type") << type << '\n';
}

std::string DeviceFolder::Path(const std::string& relative) const {
    return (fs::path(places_.devices) / relative).string();
}

fs::path DeviceFolder::Prepared(const fs::path& path) const {
    const fs::path full = fs::path(places_.devices) / path;
    fs::create_directories(full.parent_path());
    return full;
}
