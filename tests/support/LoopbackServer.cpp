/*
 * Answers HTTP requests on the loopback address with replies that a test chooses, including broken
 * ones. A listener thread hands each request to `State::answer`, which records it, picks the reply
 * and waits while answers are held; `write` then turns the reply into a response. The test's
 * thread and the server's threads share the state under one mutex.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr size_t kChunk = 1 << 20;

/// The server library keeps its sockets to itself, so the connection is found by its peer.
void dropConnectionFrom(int clientPort) {
    // Descriptors that are closed, or are not connected sockets, make `getpeername` fail and are
    // passed over. The client's own end, if it is in this process, has the server's port as its
    // peer and so does not match.
    for (int descriptor = 0; descriptor < FD_SETSIZE; ++descriptor) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
        // Shut down but not closed: the library still owns the descriptor and will close it, by
        // which time its number could belong to something else.
        if (peer.sin_family == AF_INET && ntohs(peer.sin_port) == clientPort) shutdown(descriptor, SHUT_RDWR);
    }
}

void write(LoopbackServer::Reply reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.withoutLength) {
        // The provider runs after this function has returned, so it has to own the body; its
        // copies share one string. A body of 2.5 MiB goes out as 1, 1 and 0.5 MiB, and the next
        // call ends it.
        auto body = std::make_shared<const std::string>(std::move(reply.body));
        return response.set_chunked_content_provider(kContentType, [body](size_t offset, httplib::DataSink& sink) {
            if (offset >= body->size()) return sink.done(), true;
            return sink.write(body->data() + offset, std::min(kChunk, body->size() - offset));
        });
    }
    if (reply.missingBytes == 0) return response.set_content(reply.body, kContentType);
    // With a body of 5 bytes and 3 missing, the header promises 8; the provider sends 5 and
    // returns false, which ends the connection early.
    const size_t promised = reply.body.size() + reply.missingBytes;
    response.set_content_provider(promised, kContentType,
                                  [body = std::move(reply.body)](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

/// Serves from a thread of its own for as long as it lives.
class Listener {
public:
    explicit Listener(const httplib::Server::Handler& route) {
        // Without a practical limit on requests per connection, the server does not itself end a
        // connection that a client goes on using.
        server_.Get(".*", route).Post(".*", route).set_tcp_nodelay(true).set_keep_alive_max_count(SIZE_MAX);
        // Stopping waits for idle connections to time out.
        server_.set_keep_alive_timeout(1);
        // The system picks the port. Binding happens before the thread starts, so the port is
        // known once the constructor returns.
        port_ = server_.bind_to_any_port(kHost);
        if (port_ <= 0) std::abort();
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Listener() {
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

/// The packaged server library is not instrumented, so the thread sanitizer misses the guards of its function-local
/// statics and takes their first use for a race. One exchange on threads that are then joined gets that use over with.
void initialiseServerLibrary() {
    const Listener listener([](const auto&, httplib::Response& response) { write({200, "reply"}, response); });
    httplib::Client(kHost, listener.port()).Post("/", "request", kContentType);
}

}  // namespace

struct LoopbackServer::State {
    // Runs on the server's threads. A queued reply goes before a file for the path, a file before
    // the handler, and with none of them the answer is 404.
    Reply answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // A copy, since `setHandler` may replace the original while this request waits or runs.
        Handler chosen = handler;
        if (!queued.empty()) {
            chosen = [reply = std::move(queued.front())](const Request&) { return reply; };
            queued.pop_front();
        } else if (const auto file = files.find(request.path); file != files.end()) {
            chosen = [body = file->second](const Request&) { return Reply{200, body}; };
        }
        // The choice is already made, so a reply queued during the hold does not change this one.
        // Waiting gives up the mutex, which lets further requests be recorded and `release` get
        // in.
        released.wait(lock, [this] { return !held; });
        // The handler runs unlocked, so it may call the server's own methods without a deadlock.
        lock.unlock();
        return chosen ? chosen(request) : Reply{404, ""};
    }

    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    std::deque<Reply> queued;
    std::map<std::string, std::string> files;
    Handler handler;
    std::vector<Request> requests;

    /// Last, so that its threads end before what they use.
    std::optional<Listener> listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", kHost, 1);
    static std::once_flag initialised;
    std::call_once(initialised, initialiseServerLibrary);
    state_->listener.emplace([&state = *state_](const httplib::Request& request, httplib::Response& response) {
        Reply reply = state.answer({request.method, request.path, request.body, request.remote_port});
        // Comes before the reply is written, so that none of it can reach the client.
        if (reply.dropped) dropConnectionFrom(request.remote_port);
        write(std::move(reply), response);
    });
}

LoopbackServer::~LoopbackServer() {
    // A thread still held in `answer` would never finish, and destroying the listener, which joins
    // its thread, would hang.
    release();
}

std::string LoopbackServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(state_->listener->port()) + path;
}

std::string LoopbackServer::refusingUrl() {
    return std::string("http://") + kHost + ":1/";
}

void LoopbackServer::enqueue(Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->queued.push_back(std::move(reply));
}

void LoopbackServer::serve(const std::string& path, std::string body) {
    const std::lock_guard lock(state_->mutex);
    // A second call for the same path replaces the body.
    state_->files[path] = std::move(body);
}

void LoopbackServer::setHandler(Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
}

void LoopbackServer::hold() {
    const std::lock_guard lock(state_->mutex);
    state_->held = true;
}

void LoopbackServer::release() {
    const std::lock_guard lock(state_->mutex);
    state_->held = false;
    // Several requests may be waiting, each on its own thread.
    state_->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    // A copy made under the lock, so the test can look through it while more requests arrive.
    return state_->requests;
}

}  // namespace support
