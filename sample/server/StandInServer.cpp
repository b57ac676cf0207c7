/*
 * Serves a `Campaign` and the update files over HTTP from a background thread. Requests to `/game`
 * go to the campaign under a lock, those under `/update/` to a fixed map. `start` and `stop` may
 * alternate, and the port of the first successful start is kept.
 */
#include "server/StandInServer.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "server/Updates.h"

namespace sample {
namespace {

constexpr const char* kContentType = "application/octet-stream";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr size_t kLongestRequest = 1 << 16;

}  // namespace

struct StandInServer::State {
    void answerGame(const httplib::Request& request, httplib::Response& response) {
        // The HTTP library answers on several threads, and the campaign has no lock of its own.
        const std::lock_guard lock(mutex);
        if (const auto reply = campaign.answer(request.body)) return response.set_content(*reply, kContentType);
        response.status = kBadRequest;
    }

    void answerUpdate(const httplib::Request& request, httplib::Response& response) const {
        const auto file = updates.find(request.matches[1]);
        if (file != updates.end()) return response.set_content(file->second, kContentType);
        response.status = kNotFound;
    }

    // Constant after construction, so `answerUpdate` reads it without the lock.
    const std::map<std::string, std::string> updates = updateFiles();
    std::mutex mutex;
    Campaign campaign;

    httplib::Server http;
    int port = 0;
    std::thread listener;
};

StandInServer::StandInServer() : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    http.Post("/game", [this](const auto& request, auto& response) { state_->answerGame(request, response); });
    http.Get("/update/(.+)", [this](const auto& request, auto& response) { state_->answerUpdate(request, response); });
    http.set_tcp_nodelay(true).set_payload_max_length(kLongestRequest);
    // Stopping would wait for connections that are kept open.
    http.set_keep_alive_max_count(1);
}

StandInServer::~StandInServer() {
    stop();
}

bool StandInServer::start() {
    if (state_->listener.joinable()) return true;
    httplib::Server& http = state_->http;
    // The first start takes a free port; later ones bind the same one, so that an address from
    // `url` still holds.
    if (state_->port <= 0) {
        state_->port = http.bind_to_any_port(kHost);
        if (state_->port <= 0) return false;
    } else if (!http.bind_to_port(kHost, state_->port)) {
        return false;
    }
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    // Until then it would not hear a `stop`.
    while (!http.is_running()) std::this_thread::yield();
    return true;
}

void StandInServer::stop() {
    if (!state_->listener.joinable()) return;
    state_->http.stop();
    // Joining lets `start` run again. It must also come before the state goes, since destroying a
    // `std::thread` that is still joinable ends the program.
    state_->listener.join();
}

std::string StandInServer::url() const {
    return std::string("http://") + kHost + ':' + std::to_string(state_->port) + '/';
}

std::vector<BattleReport> StandInServer::reports() const {
    // The copy is made before the lock is released, so later requests do not change the caller's
    // list.
    const std::lock_guard lock(state_->mutex);
    return state_->campaign.reports();
}

}  // namespace sample
