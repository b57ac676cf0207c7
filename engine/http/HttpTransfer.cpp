#include "engine/http/HttpTransfer.h"

#include <curl/curl.h>

namespace engine {
namespace {

size_t passBody(char* bytes, size_t /*one*/, size_t count, void* context) {
    const auto& sink = *static_cast<HttpTransfer::BodySink*>(context);
    return !sink || sink({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

/// When a reused connection dies without a reply, libcurl sends the request again on a new one and tells nobody. The
/// server may have carried out the first, a purchase perhaps, so whether to repeat it is for the caller to say.
int allowFirstAttempt(void* attempts, char* /*peer*/, char* /*local*/, int /*peerPort*/, int /*localPort*/) {
    return ++*static_cast<int*>(attempts) == 1 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

bool isSuccessStatus(long status) {
    return status >= 200 && status <= 299;
}

}  // namespace

bool startCurl() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

std::unique_ptr<HttpTransfer> HttpTransfer::create() {
    CURL* handle = startCurl() ? curl_easy_init() : nullptr;
    if (!handle) return nullptr;
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(handle));
    return transfer->configure() ? std::move(transfer) : nullptr;
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(postHeaders_);
}

bool HttpTransfer::configure() {
    // libcurl takes a reply whose connection closes inside its head for a whole reply with an empty body, so the end of
    // the head is watched here. A head starts at each status line, interim replies' too.
    const auto watchHead = [](char* line, size_t /*one*/, size_t count, void* context) {
        auto& transfer = *static_cast<HttpTransfer*>(context);
        const std::string_view text(line, count);
        if (text.starts_with("HTTP/")) transfer.headEnded_ = false;
        if (text == "\r\n" || text == "\n") transfer.headEnded_ = true;
        transfer.headBytes_ += static_cast<int64_t>(count);
        return count;
    };
    // libcurl calls it at least once a second while an exchange runs, also while nothing arrives.
    const auto passProgress = [](void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/,
                                 curl_off_t /*sent*/) {
        auto& transfer = *static_cast<HttpTransfer*>(context);
        if (transfer.hasStalled(received)) return 1;
        return !transfer.progress_ || transfer.progress_(received, total) ? 0 : 1;
    };
    const auto set = [this](CURLoption option, auto value) {
        return curl_easy_setopt(handle_, option, value) == CURLE_OK;
    };
    constexpr long kMatchHostName = 2;
    return set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, kMatchHostName) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_WRITEFUNCTION, passBody) && set(CURLOPT_WRITEDATA, &sink_) && set(CURLOPT_NOPROGRESS, 0L) &&
           set(CURLOPT_XFERINFOFUNCTION, static_cast<curl_xferinfo_callback>(passProgress)) &&
           set(CURLOPT_XFERINFODATA, this) &&
           set(CURLOPT_HEADERFUNCTION, static_cast<curl_write_callback>(watchHead)) && set(CURLOPT_HEADERDATA, this);
}

void HttpTransfer::startWatch() {
    headBytes_ = 0;
    stalled_ = false;
    started_ = std::chrono::steady_clock::now();
    arrivals_.assign(1, {started_, 0});
}

bool HttpTransfer::hasStalled(int64_t bodyBytes) {
    if (stallLimit_.span.count() <= 0) return false;
    const auto now = std::chrono::steady_clock::now();
    const int64_t arrived = headBytes_ + bodyBytes;
    // A note closer than this to the one before takes its place, so that a fast exchange keeps few of them. Each note
    // holds what had arrived by its moment, so that no byte of a span is counted before it.
    constexpr std::chrono::milliseconds kGrain{100};
    if (arrivals_.size() > 1 && now - arrivals_[arrivals_.size() - 2].first < kGrain) {
        arrivals_.back() = {now, arrived};
    } else {
        arrivals_.emplace_back(now, arrived);
    }
    const auto spanStart = now - stallLimit_.span;
    while (arrivals_.size() > 1 && arrivals_[1].first <= spanStart) arrivals_.pop_front();
    if (now - started_ < stallLimit_.span) return false;
    stalled_ = arrived - arrivals_.front().second < stallLimit_.bytes;
    return stalled_;
}

void HttpTransfer::setUrl(const std::string& url) {
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
}

void HttpTransfer::setConnectTimeout(std::chrono::seconds timeout) {
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout.count()));
}

void HttpTransfer::setPostBody(std::string body) {
    postBody_ = std::move(body);
    if (!postHeaders_) {
        // The empty Expect saves a large body the round trip of asking for leave to send it.
        postHeaders_ = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
        if (postHeaders_) curl_slist_append(postHeaders_, "Expect:");
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, postHeaders_);
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, postBody_.data());
    curl_easy_setopt(handle_, CURLOPT_PREREQFUNCTION, allowFirstAttempt);
    curl_easy_setopt(handle_, CURLOPT_PREREQDATA, &postAttempts_);
}

HttpOutcome HttpTransfer::perform() {
    postAttempts_ = 0;
    startWatch();
    return outcome(curl_easy_perform(handle_));
}

HttpOutcome HttpTransfer::outcome(int resultCode) const {
    if (stalled_) resultCode = CURLE_OPERATION_TIMEDOUT;
    if (postAttempts_ > 1) resultCode = CURLE_GOT_NOTHING;
    if (resultCode == CURLE_OK && !headEnded_) resultCode = CURLE_PARTIAL_FILE;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);

    HttpOutcome outcome;
    outcome.status = static_cast<int>(status);
    if (resultCode != CURLE_OK) {
        outcome.code = resultCode;
        outcome.error = curl_easy_strerror(static_cast<CURLcode>(resultCode));
    } else if (!isSuccessStatus(status)) {
        outcome.code = CURLE_HTTP_RETURNED_ERROR;
        outcome.error = "HTTP status " + std::to_string(status);
    } else {
        outcome.succeeded = true;
    }
    return outcome;
}

}  // namespace engine
