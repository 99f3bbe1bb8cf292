#pragma once

// A temporary stand-in for /dev and the kernel's terminal attributes: links to pseudo-terminals
// of its own, links to anything, plain files, and the port type each serial port reports.
// Everything goes with it.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/serial/linux/SerialPortNamesIn.h"

class DeviceFolder {
public:
    DeviceFolder();
    ~DeviceFolder();
    DeviceFolder(const DeviceFolder&) = delete;
    DeviceFolder& operator=(const DeviceFolder&) = delete;

    // Paths are relative to the device folder; missing folders on the way are made.
    void AddPseudoTerminal(const std::string& path);
    void AddLink(const std::string& path, const std::string& target);
    void AddPlainFile(const std::string& path);
    void SetPortType(const std::string& port, int type);

    const LinuxDevicePlaces& Places() const { return places_; }
    std::string Path(const std::string& relative) const;

private:
    std::filesystem::path Prepared(const std::filesystem::path& path) const;

    std::filesystem::path root_;
    LinuxDevicePlaces places_;
    std::vector<int> terminals_;  // held open, so that their devices stay
};
