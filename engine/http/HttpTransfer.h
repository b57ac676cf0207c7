#pragma once

#include <chrono>
#include <cstdint>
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
    /// A POST goes out once: when its connection dies, the exchange fails.
    void setPostBody(std::string body);
    /// Without a sink the body is dropped. The body of a reply whose status is not 2xx reaches the sink too.
    void setBodySink(BodySink sink) { sink_ = std::move(sink); }
    void setProgressListener(ProgressListener listener);

    /// Blocks until the exchange has ended.
    HttpOutcome perform();

    /// For running the exchange in a libcurl multi handle: the easy handle, and the meaning of its result code.
    void* handle() const { return handle_; }
    HttpOutcome outcome(int resultCode) const;

private:
    explicit HttpTransfer(void* handle) : handle_(handle) {}

    bool configure();

    void* handle_;
    curl_slist* postHeaders_ = nullptr;
    std::string postBody_;
    int postAttempts_ = 0;    ///< Of the current exchange.
    bool headEnded_ = false;  ///< Of the latest reply.
    BodySink sink_;
    ProgressListener progress_;
};

/// Starts libcurl, once per process, whichever thread asks first.
bool startCurl();

}  // namespace engine
