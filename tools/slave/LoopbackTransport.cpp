/*
 * Runs one serving thread over a TCP listener and its clients, or over one side of a
 * pseudo-terminal, and hands each descriptor with input to a callback. The factories open the
 * descriptors and the stop pipe before there is a thread; Start then launches Serve, which sleeps
 * until input or the stop pipe wakes it. Stop writes to that pipe, joins the thread and then
 * closes what the thread was using.
 */
#include "LoopbackTransport.h"

#include <algorithm>

std::unique_ptr<LoopbackTransport> LoopbackTransport::ListenTcp(const std::string& address,
                                                                int port, std::string* error) {
    if (!os::IsLoopback(address)) {
        *error = address + " is not a loopback address; a simulated slave listens on no other";
        return nullptr;
    }
    std::unique_ptr<LoopbackTransport> transport(new LoopbackTransport);
    transport->listenSocket_ = os::Listen(address, port, &transport->port_);
    if (transport->listenSocket_ == -1) {
        *error = os::SystemError("cannot listen on " + address + " port " + std::to_string(port));
        return nullptr;
    }
    if (!transport->MakeStopPipe(error)) return nullptr;
    return transport;
}

std::unique_ptr<LoopbackTransport> LoopbackTransport::OpenPseudoTerminal(std::string* error) {
    std::unique_ptr<LoopbackTransport> transport(new LoopbackTransport);
    if (!os::OpenRawPseudoTerminal(&transport->ptyMaster_, &transport->ptySlave_,
                                   &transport->devicePath_)) {
        *error = os::SystemError("cannot open a pseudo-terminal");
        return nullptr;
    }
    if (!transport->MakeStopPipe(error)) return nullptr;
    return transport;
}

bool LoopbackTransport::MakeStopPipe(std::string* error) {
    if (!os::MakeWakePair(stopPipe_)) {
        *error = os::SystemError("cannot make a pipe");
        return false;
    }
    return true;
}

LoopbackTransport::~LoopbackTransport() {
    Stop();
    // Stop leaves these three open: its own wake is written to the stop pipe, so the pipe must
    // outlast it.
    for (int* fd : {&ptySlave_, &stopPipe_[0], &stopPipe_[1]}) os::Close(*fd);
}

void LoopbackTransport::Start(Answer answer) {
    thread_ = std::thread([this, answer = std::move(answer)] { Serve(answer); });
}

void LoopbackTransport::Stop() {
    // False when Start was not called or an earlier Stop has joined the thread, so the destructor
    // may call Stop again.
    if (thread_.joinable()) {
        os::Wake(stopPipe_[1]);
        thread_.join();
    }
    os::Close(listenSocket_);
    os::Close(ptyMaster_);
}

bool LoopbackTransport::Delay(int milliseconds) const {
    // The wake byte is not read back here or in WaitReadable, so after Stop this returns false at
    // once.
    std::vector<os::WatchedDescriptor> stop{{stopPipe_[0], false}};
    return os::WaitForInput(stop, milliseconds) == 0;
}

bool LoopbackTransport::WaitReadable(std::vector<os::WatchedDescriptor>& watched) const {
    // Last in the list, so the caller's indices stay valid once it is popped.
    watched.push_back({stopPipe_[0], false});
    const bool failed = os::WaitForInput(watched, -1) == -1;
    const bool stopped = watched.back().readable;
    watched.pop_back();
    return !failed && !stopped;
}

void LoopbackTransport::Serve(const Answer& answer) {
    // The listener or the line first, then one entry per client, each served as its input comes.
    std::vector<os::WatchedDescriptor> watched{
        {listenSocket_ != -1 ? listenSocket_ : ptyMaster_, false}};
    while (WaitReadable(watched)) {
        if (listenSocket_ == -1) {
            if (watched[0].readable) answer(ptyMaster_);
            continue;
        }
        // Close sets a finished client's fd to -1 in place; erasing waits until the loop is over,
        // so that no entry moves under the index.
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if (watched[i].readable && !answer(watched[i].fd)) os::Close(watched[i].fd);
        }
        std::erase_if(watched, [](const os::WatchedDescriptor& entry) { return entry.fd == -1; });
        if (watched[0].readable) {
            const int client = os::Accept(listenSocket_);
            if (client != -1) watched.push_back({client, false});
        }
    }
    for (std::size_t i = 1; i < watched.size(); ++i) os::Close(watched[i].fd);
}
