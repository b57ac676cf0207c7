/*
 * Serves fixed bytes over plain sockets from one background thread. The constructor binds and
 * listens before that thread starts, so a client may connect as soon as the object exists. The
 * thread handles one connection at a time: it reads once, sends the chosen reply and closes. The
 * waits last about 20 ms at a stretch, so that the destructor's stop flag is soon seen.
 */
#include "update/RawServer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

namespace {

RawServer::Reply endlessly(std::string bytes, bool endless) {
    RawServer::Reply reply(std::move(bytes));
    if (endless) reply.then = RawServer::Reply::Then::Fill;
    return reply;
}

}  // namespace

RawServer::RawServer(std::string reply, bool endless) : RawServer({endlessly(std::move(reply), endless)}) {}

RawServer::RawServer(std::vector<Reply> replies) : replies_(std::move(replies)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname()
    // then reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::abort();
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        constexpr int kPollMs = 20;
        pollfd waiting{listener_, POLLIN, 0};
        for (size_t next = 0; !stopping_;) {
            if (poll(&waiting, 1, kPollMs) <= 0) continue;
            if (const int connection = accept(listener_, nullptr, nullptr); connection >= 0) {
                // With two replies the connections get index 0, 1, 1 and so on. The list must not
                // be empty, or size() - 1 would wrap around.
                serve(connection, replies_[std::min(next++, replies_.size() - 1)]);
            }
        }
    });
}

RawServer::~RawServer() {
    // The flag goes first, as join() waits for the thread to see it; the listener is closed once
    // the thread no longer polls it.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

void RawServer::serve(int connection, const Reply& reply) {
    // The request is read before the reply goes out, as it would be by a server that understood it.
    std::array<char, 4096> request{};
    if (recv(connection, request.data(), request.size(), 0) > 0) {
        const auto send = [&](std::string_view bytes) {
            // MSG_NOSIGNAL makes sending to a client that hung up an error, where SIGPIPE would
            // end the whole test program.
            const ssize_t count = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count > 0) sent_ += count;
            return count == static_cast<ssize_t>(bytes.size());
        };
        const std::string_view bytes = reply.bytes;
        bool whole = send(bytes.substr(0, reply.atOnce));
        // Ten bytes with `atOnce` 4 and `piece` 3 go out as 4, 3 and 3.
        for (size_t next = std::min(reply.atOnce, bytes.size()); whole && next < bytes.size(); next += reply.piece) {
            whole = pause(connection, reply.pause) && send(bytes.substr(next, reply.piece));
        }
        const std::string filler(64 * 1024, 'x');
        while (whole && reply.then == Reply::Then::Fill && !stopping_ && send(filler)) {
        }
        if (whole && reply.then == Reply::Then::Wait) pause(connection, std::chrono::minutes(1));
    }
    close(connection);
}

bool RawServer::pause(int connection, std::chrono::milliseconds length) const {
    constexpr std::chrono::milliseconds kStep{20};
    const auto end = std::chrono::steady_clock::now() + length;
    pollfd waiting{connection, POLLIN, 0};
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
        // Input is read and dropped, since unread bytes would make poll() return at once; a count
        // of 0 is the client hanging up.
        std::array<char, 4096> ignored{};
        if (poll(&waiting, 1, static_cast<int>(kStep.count())) > 0 &&
            recv(connection, ignored.data(), ignored.size(), 0) <= 0) {
            return false;
        }
    }
    return !stopping_;
}

}  // namespace support
