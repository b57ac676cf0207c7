#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// An HTTP server on a free port of the loopback address, which records what it is asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        /// The same for requests that came over one connection.
        int clientPort = 0;
    };

    struct Reply {
        int status = 200;
        std::string body;
        /// Promises this many bytes more than the body has, then drops the connection.
        size_t missingBytes = 0;
        /// Drops the connection without a byte of the reply.
        bool dropped = false;
        /// Sends the body in chunks, with no length ahead of it.
        bool withoutLength = false;
        /// Such as {"Content-Encoding", "gzip"}, for a body that the test has encoded.
        std::vector<std::pair<std::string, std::string>> headers = {};
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request& request)>;

    /// Answers 404 until it is told otherwise.
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    /// A URL at which connections are refused.
    static std::string refusingUrl();

    /// Adds an answer that is given once. Queued answers go first, oldest first.
    void enqueue(Reply reply);
    /// Answers every request for this path.
    void serve(const std::string& path, std::string body);
    /// Answers whatever is left.
    void setHandler(Handler handler);

    /// Between these two, requests are recorded and their answers chosen, but the answers wait.
    void hold();
    void release();

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
