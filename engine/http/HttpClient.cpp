/*
 * Runs HTTP transfers on one background thread and hands each result to the main thread. send()
 * files the completion under a ticket, and the worker's submit() prepares the transfer and leaves
 * it in orders_. The thread takes the orders, drives the transfers through libcurl and posts each
 * response back, where complete() looks the ticket up. The mutex guards orders_ alone: running_
 * belongs to the worker thread, and completions_ has no lock, so send() and reset() must be called
 * on the main thread.
 */
#include "engine/http/HttpClient.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/base/MainThread.h"

namespace engine {

/// The client's thread, which sleeps on its sockets and lives as long as the process.
class HttpClient::Worker {
public:
    Worker() : multi_(startCurl() ? curl_multi_init() : nullptr) {
        // The detached thread keeps this pointer and never ends, so the worker must not be
        // destroyed while the process runs. Without a multi handle no thread starts, and submit()
        // answers every request with a failure.
        if (multi_) std::thread(&Worker::run, this).detach();
    }

    void submit(Ticket ticket, HttpRequest request, std::chrono::seconds connectTimeout) {
        // Lives on the heap because the body sink holds a reference to the response body, which
        // must not move when the exchange changes hands.
        auto exchange = std::make_unique<Exchange>();
        exchange->ticket = ticket;
        exchange->response.tag = std::move(request.tag);
        exchange->transfer = multi_ ? HttpTransfer::create() : nullptr;
        if (!exchange->transfer) return deliver(*exchange, {false, 0, "libcurl did not start"});

        HttpTransfer& transfer = *exchange->transfer;
        transfer.setUrl(request.url);
        transfer.setConnectTimeout(connectTimeout);
        transfer.setStallLimit(kSilenceLimit);
        if (request.method == HttpRequest::Method::Post) transfer.setPostBody(std::move(request.body));
        // The empty text offers every encoding that libcurl can decode.
        curl_easy_setopt(transfer.handle(), CURLOPT_ACCEPT_ENCODING, "");
        // Counting decoded bytes also stops a small compressed reply that unpacks to gigabytes.
        transfer.setBodySink([&body = exchange->response.body](std::string_view bytes) {
            // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10
            // and 8 bytes held, 2 more fit and 3 are refused.
            if (bytes.size() > kLargestReply - body.size()) {
                body = {};
                return false;
            }
            body += bytes;
            return true;
        });

        const std::lock_guard lock(mutex_);
        orders_.start.push_back(std::move(exchange));
        // Without this the thread could sleep on for up to a minute. A wakeup that comes before
        // the poll makes the next poll return at once.
        curl_multi_wakeup(multi_);
    }

    void dropAll() {
        const std::lock_guard lock(mutex_);
        // Running transfers belong to the worker thread, so they are flagged here and stopped
        // there.
        orders_.dropRunning = true;
        orders_.start.clear();
        if (multi_) curl_multi_wakeup(multi_);
    }

private:
    struct Exchange {
        Ticket ticket = 0;
        HttpResponse response;
        std::unique_ptr<HttpTransfer> transfer;
    };

    /// What the main thread has asked for since the worker last looked.
    struct Orders {
        bool dropRunning = false;
        std::vector<std::unique_ptr<Exchange>> start;
    };

    [[noreturn]] void run() {
        constexpr int kLongestSleepMs = 60'000;
        // An exchange learns that nothing has arrived for a while only when it is looked at.
        constexpr int kLongestSleepWhileRunningMs = 1'000;
        while (true) {
            follow(takeOrders());
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            deliverFinished();
            curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kLongestSleepMs : kLongestSleepWhileRunningMs,
                            nullptr);
        }
    }

    Orders takeOrders() {
        const std::lock_guard lock(mutex_);
        return std::exchange(orders_, {});
    }

    // Drops before it starts, so that a request sent right after a reset survives it.
    void follow(Orders orders) {
        while (orders.dropRunning && !running_.empty()) stop(running_.begin()->first);
        for (std::unique_ptr<Exchange>& exchange : orders.start) {
            CURL* handle = exchange->transfer->handle();
            if (const CURLMcode result = curl_multi_add_handle(multi_, handle); result != CURLM_OK) {
                deliver(*exchange, {false, 0, curl_multi_strerror(result)});
            } else {
                running_[handle] = std::move(exchange);
            }
        }
    }

    void deliverFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Read before stop(), since removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            const std::unique_ptr<Exchange> exchange = stop(message->easy_handle);
            deliver(*exchange, exchange->transfer->outcome(result));
        }
    }

    std::unique_ptr<Exchange> stop(CURL* handle) {
        // The handle must leave the multi handle before the exchange that owns it is destroyed. It
        // must also be in running_, or there would be nothing to extract.
        curl_multi_remove_handle(multi_, handle);
        return std::move(running_.extract(handle).mapped());
    }

    static void deliver(Exchange& exchange, HttpOutcome outcome) {
        // Assigns just the outcome part of the response; the tag and the body stay.
        static_cast<HttpOutcome&>(exchange.response) = std::move(outcome);
        postToMainThread([ticket = exchange.ticket, response = std::move(exchange.response)] {
            getInstance()->complete(ticket, response);
        });
    }

    CURLM* const multi_;
    std::mutex mutex_;
    Orders orders_;
    std::map<CURL*, std::unique_ptr<Exchange>> running_;
};

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}

// Defined here, where Worker is a complete type, as the unique_ptr needs it to be.
HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance() {
    static auto* instance = new HttpClient;
    return instance;
}

HttpClient::Ticket HttpClient::send(HttpRequest request, Completion completion) {
    const Ticket ticket = ++lastTicket_;
    // Filed before submit(), so that even an immediate failure finds it.
    completions_[ticket] = std::move(completion);
    worker_->submit(ticket, std::move(request), connectTimeout_);
    return ticket;
}

void HttpClient::reset() {
    completions_.clear();
    worker_->dropAll();
}

void HttpClient::complete(Ticket ticket, const HttpResponse& response) {
    // Taken out before the call, so the completion runs at most once and may itself send or reset.
    // After a reset, a late response finds no entry and is dropped.
    const auto entry = completions_.extract(ticket);
    if (entry && entry.mapped()) entry.mapped()(response);
}

}  // namespace engine
