#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct curl_slist;

namespace engine {

/// How an exchange ended.
struct HttpOutcome {
    /// The whole reply arrived, head and body, with a 2xx status.
    bool succeeded = false;
    /// 0 when no server answered.
    int status = 0;
    /// What went wrong, for the log; empty after a success.
    std::string error;
    /// libcurl's result code, which here covers a status other than 2xx too; 0 after a success.
    int code = 0;
};

/// The least that must arrive, head and body, in every `span` of an exchange once it has lasted that long. Less means
/// that the server has all but stopped, and the exchange fails as timed out, however long it has gone on until then.
struct StallLimit {
    int64_t bytes = 0;
    std::chrono::seconds span{0};
};

/// One libcurl handle that speaks only http and https, verifies certificate and host, follows no redirect and raises
/// no signal. It may perform many exchanges, on one thread at a time, and keeps its connection between them.
class HttpTransfer {
public:
    /// Takes the next piece of the reply's body. False ends the exchange as failed.
    using BodySink = std::function<bool(std::string_view bytes)>;
    /// `total` is 0 while it is not known. False ends the exchange as failed.
    using ProgressListener = std::function<bool(int64_t received, int64_t total)>;

    /// Null when libcurl cannot make a handle. The method is GET until `setPostBody` is called.
    static std::unique_ptr<HttpTransfer> create();

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    void setUrl(const std::string& url);
    /// Zero stands for libcurl's own limit.
    void setConnectTimeout(std::chrono::seconds timeout);
    /// For the exchanges from now on; none until it is set.
    void setStallLimit(StallLimit limit) { stallLimit_ = limit; }
    /// A POST goes out once: when its connection dies, the exchange fails.
    void setPostBody(std::string body);
    /// Without a sink the body is dropped. The body of a reply whose status is not 2xx reaches the sink too.
    void setBodySink(BodySink sink) { sink_ = std::move(sink); }
    void setProgressListener(ProgressListener listener) { progress_ = std::move(listener); }

    /// Blocks until the exchange has ended.
    HttpOutcome perform();

    /// For running the exchange in a libcurl multi handle: the easy handle, and the meaning of its result code.
    void* handle() const { return handle_; }
    HttpOutcome outcome(int resultCode) const;

private:
    explicit HttpTransfer(void* handle) : handle_(handle) { startWatch(); }

    bool configure();
    void startWatch();
    /// Notes what has arrived so far; true when it is less than the limit allows.
    bool hasStalled(int64_t bodyBytes);

    void* handle_;
    curl_slist* postHeaders_ = nullptr;
    std::string postBody_;
    int postAttempts_ = 0;    ///< Of the current exchange.
    bool headEnded_ = false;  ///< Of the latest reply.
    int64_t headBytes_ = 0;   ///< Of the current exchange, interim replies' included.
    std::chrono::steady_clock::time_point started_;
    StallLimit stallLimit_;
    bool stalled_ = false;
    /// What had arrived by moments of the current exchange: those of its last span, and the one before them.
    std::deque<std::pair<std::chrono::steady_clock::time_point, int64_t>> arrivals_;
    BodySink sink_;
    ProgressListener progress_;
};

/// A reply may come slowly, but an exchange in which nothing arrives for this long has stopped.
inline constexpr StallLimit kSilenceLimit{1, std::chrono::seconds(30)};

/// Starts libcurl, once per process, whichever thread asks first.
bool startCurl();

}  // namespace engine
