#include "engine/http/HttpTransfer.h"

#include <curl/curl.h>

namespace engine {
namespace {

size_t passBody(char* bytes, size_t /*one*/, size_t count, void* context) {
    const auto& sink = *static_cast<HttpTransfer::BodySink*>(context);
    return !sink || sink({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

int passProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
    return (*static_cast<HttpTransfer::ProgressListener*>(context))(received, total) ? 0 : 1;
}

/// When a reused connection dies without a reply, libcurl sends the request again on a new one and tells nobody. The
/// server may have carried out the first, a purchase perhaps, so whether to repeat it is for the caller to say.
int allowFirstAttempt(void* attempts, char* /*peer*/, char* /*local*/, int /*peerPort*/, int /*localPort*/) {
    return ++*static_cast<int*>(attempts) == 1 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

/// libcurl takes a reply whose connection closes inside its head for a whole reply with an empty body, so the end of
/// the head is watched here. A head starts at each status line, interim replies' too.
size_t watchHead(char* line, size_t /*one*/, size_t count, void* headEnded) {
    const std::string_view text(line, count);
    if (text.starts_with("HTTP/")) *static_cast<bool*>(headEnded) = false;
    if (text == "\r\n" || text == "\n") *static_cast<bool*>(headEnded) = true;
    return count;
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
    const auto set = [this](CURLoption option, auto value) {
        return curl_easy_setopt(handle_, option, value) == CURLE_OK;
    };
    constexpr long kMatchHostName = 2;
    return set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, kMatchHostName) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_WRITEFUNCTION, passBody) && set(CURLOPT_WRITEDATA, &sink_) &&
           set(CURLOPT_XFERINFOFUNCTION, passProgress) && set(CURLOPT_XFERINFODATA, &progress_) &&
           set(CURLOPT_HEADERFUNCTION, watchHead) && set(CURLOPT_HEADERDATA, &headEnded_);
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

void HttpTransfer::setProgressListener(ProgressListener listener) {
    progress_ = std::move(listener);
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, progress_ ? 0L : 1L);
}

HttpOutcome HttpTransfer::perform() {
    postAttempts_ = 0;
    return outcome(curl_easy_perform(handle_));
}

HttpOutcome HttpTransfer::outcome(int resultCode) const {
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
