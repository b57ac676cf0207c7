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

RawServer::RawServer(std::vector<std::string> replies, bool endless) : replies_(std::move(replies)), endless_(endless) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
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
                serve(connection, replies_[std::min(next++, replies_.size() - 1)]);
            }
        }
    });
}

RawServer::~RawServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

void RawServer::serve(int connection, const std::string& reply) {
    // The request is read before the reply goes out, as it would be by a server that understood it.
    std::array<char, 4096> request{};
    if (recv(connection, request.data(), request.size(), 0) > 0) {
        const auto send = [&](const std::string& bytes) {
            const ssize_t count = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count > 0) sent_ += count;
            return count == static_cast<ssize_t>(bytes.size());
        };
        const std::string filler(64 * 1024, 'x');
        if (send(reply)) {
            while (endless_ && !stopping_ && send(filler)) {
            }
        }
    }
    close(connection);
}

}  // namespace support
