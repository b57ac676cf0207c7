#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/http/HttpTransfer.h"

namespace engine {

/// What to ask of a server.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Raw bytes; only a POST sends them.
    std::string body;
    /// Comes back in the response.
    std::string tag;
};

/// How a request ended, and as much of the reply as arrived.
struct HttpResponse : HttpOutcome {
    std::string tag;
    std::string body;
};

/// Runs HTTP exchanges side by side on a thread of its own, reusing connections. It is called on the main thread, and
/// that is where it calls and destroys the completions.
///
/// A reply sent compressed arrives decoded. One whose body, decoded, would pass `kLargestReply` fails as a cut one
/// does, so that neither a server's fault nor a hostile one can take the phone's memory.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse& response)>;
    /// Names one exchange; never 0.
    using Ticket = uint64_t;

    /// Far above any reply of the game server, and far below what a script can take as one text.
    static constexpr size_t kLargestReply = size_t{64} << 20;

    static HttpClient* getInstance();

    /// Holds for the requests sent from now on, across resets. An exchange goes on for as long as it takes while
    /// something arrives, and fails once nothing has for the span of `kSilenceLimit`.
    void setConnectTimeout(std::chrono::seconds timeout) { connectTimeout_ = timeout; }

    /// The completion runs in a later frame, also when the request fails at once.
    Ticket send(HttpRequest request, Completion completion);

    /// True from `send` until the completion starts or a reset drops it.
    bool isInFlight(Ticket ticket) const { return completions_.contains(ticket); }

    /// Drops every exchange in flight without waiting for the network. Their completions never run.
    void reset();

private:
    class Worker;

    HttpClient();
    ~HttpClient();

    void complete(Ticket ticket, const HttpResponse& response);

    std::unique_ptr<Worker> worker_;
    std::map<Ticket, Completion> completions_;
    Ticket lastTicket_ = 0;
    std::chrono::seconds connectTimeout_{0};
};

}  // namespace engine
