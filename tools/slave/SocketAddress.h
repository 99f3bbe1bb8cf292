#pragma once

// A listener's IPv4 or IPv6 address, the same on Linux and Windows: included by each platform's
// SystemCalls.cpp after the system's own socket headers, which declare what it uses.

#include <cstdint>
#include <string>

namespace os {

// An address and port as a socket takes them; returns the address's length. The address is a
// numeric IPv4 or IPv6 one.
inline std::size_t SocketAddress(const std::string& address, int port,
                                 sockaddr_storage* socketAddress) {
    const auto networkPort = htons(static_cast<std::uint16_t>(port));
    auto* v4 = reinterpret_cast<sockaddr_in*>(socketAddress);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = networkPort;
        return sizeof *v4;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(socketAddress);
    inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr);
    v6->sin6_family = AF_INET6;
    v6->sin6_port = networkPort;
    return sizeof *v6;
}

inline int PortOf(const sockaddr_storage& socketAddress) {
    return ntohs(socketAddress.ss_family == AF_INET
                     ? reinterpret_cast<const sockaddr_in&>(socketAddress).sin_port
                     : reinterpret_cast<const sockaddr_in6&>(socketAddress).sin6_port);
}

// 127.0.0.0/8 or ::1.
inline bool IsLoopbackAddress(const std::string& address) {
    constexpr std::uint32_t kLoopbackNet = 127;
    in_addr v4{};
    in6_addr v6{};
    return (inet_pton(AF_INET, address.c_str(), &v4) == 1 &&
            ntohl(v4.s_addr) >> 24 == kLoopbackNet) ||
           (inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6));
}

}  // namespace os
