#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A server on the loopback address that answers each connection with the next of its replies, the last one again and
/// again, whatever they make of HTTP, and then hangs up. With `endless` it goes on sending filler until the client
/// hangs up.
class RawServer {
public:
    explicit RawServer(std::vector<std::string> replies, bool endless = false);
    explicit RawServer(std::string reply, bool endless = false)
        : RawServer(std::vector<std::string>{std::move(reply)}, endless) {}
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// All that it has sent so far.
    int64_t bytesSent() const { return sent_; }

private:
    void serve(int connection, const std::string& reply);

    const std::vector<std::string> replies_;
    const bool endless_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int64_t> sent_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace support
