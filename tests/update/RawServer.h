#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A server on the loopback address that answers each connection with the next of its replies, the last one again and
/// again, whatever they make of HTTP.
class RawServer {
public:
    /// The bytes of a reply, and how they go out.
    struct Reply {
        Reply(std::string all) : bytes(std::move(all)) {}  // NOLINT(google-explicit-constructor): a plain reply
        Reply(std::string all, size_t first, size_t each, std::chrono::milliseconds every)
            : bytes(std::move(all)), atOnce(first), piece(each), pause(every) {}

        std::string bytes;
        /// The first `atOnce` bytes go out together, then `piece` bytes at a time with a pause before each.
        size_t atOnce = SIZE_MAX;
        size_t piece = 1;
        std::chrono::milliseconds pause{0};
        /// Once the bytes are out: hang up, send filler until the client hangs up, or send nothing more until it does
        /// (for a minute at most).
        enum class Then { HangUp, Fill, Wait } then = Then::HangUp;
    };

    explicit RawServer(std::vector<Reply> replies);
    /// With `endless` it goes on sending filler until the client hangs up.
    explicit RawServer(std::string reply, bool endless = false);
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// All that it has sent so far.
    int64_t bytesSent() const { return sent_; }

private:
    void serve(int connection, const Reply& reply);
    /// False when the client hangs up or the server stops first.
    bool pause(int connection, std::chrono::milliseconds length) const;

    const std::vector<Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int64_t> sent_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace support
