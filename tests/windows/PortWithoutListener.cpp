/*
 * Binds a TCP socket to the loopback address and holds it, without listen, until the destructor
 * closes it and balances WSAStartup.
 */
#include "PortWithoutListener.h"

// The build keeps <winsock2.h> out of what includes libmodbus's header; this file needs it.
#undef _WINSOCK2API_
#include <winsock2.h>

PortWithoutListener::PortWithoutListener() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    const SOCKET bound = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    // The port in address is still 0, so bind picks a free one, which getsockname reads back.
    bind(bound, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length);
    socket_ = bound;
    port_ = ntohs(address.sin_port);
}

PortWithoutListener::~PortWithoutListener() {
    closesocket(static_cast<SOCKET>(socket_));
    WSACleanup();
}
