#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "NetUtils/ByteBuffer.h"
#include "engine/base/Object.h"
#include "engine/http/HttpClient.h"
#include "engine/script/ScriptFunction.h"

/// One queued request. Its script functions are released with it.
struct Packet {
    engine::ScriptFunction success;
    engine::ScriptFunction failure;
    ByteBuffer body;
    std::string url;
};

/// A file fetched by `HttpUtil::HttpGetData`.
struct FileStruct {
    /// Stays -1 when the file did not arrive or could not be written.
    int size = -1;
    int fileType = -1;
    std::string fileName;
};

/// A channel to the game server: a queue of requests of which only the front one is ever in flight. A request leaves
/// the queue with a successful reply. A failed one waits at the front for `repeatNet` or for the next request.
///
/// Main thread only. A channel must outlive its exchanges; the game's two live as long as the process.
class HttpUtil {
public:
    using DownloadCallback = std::function<void(const FileStruct& file)>;

    HttpUtil(const HttpUtil&) = delete;
    HttpUtil& operator=(const HttpUtil&) = delete;
    virtual ~HttpUtil() = default;

    /// Queues a copy of the bytes, then posts the front request if the channel is idle.
    void HttpPostData(engine::ScriptFunction success, engine::ScriptFunction failure, std::string_view bytes,
                      std::string url);
    /// Posts the front request again if the channel is idle.
    void repeatNet() { postNetContinue(false); }
    /// Empties the queue and resets the shared HTTP client. No reply in flight is ever seen; the other channel turns
    /// idle with its request still at the front.
    void clearPacketList();

    /// Downloads into a file under the writable path, apart from the queue. The callback runs only while its target
    /// lives and is the target of the latest download.
    void HttpGetData(engine::Object* target, DownloadCallback callback, std::string url, std::string fileName,
                     int fileType);
    /// Forgets the download callback of this target.
    void releaseObject(const engine::Object* target);
    static void printBackData(const engine::HttpResponse& response);

protected:
    HttpUtil();

    /// Hears of every exchange, with the channel idle again. Ends in `fail` or `finishFront`.
    virtual void responseNetData(const engine::HttpResponse& response) = 0;

    /// Whether the exchange brought a body for a queued request. If it did not, the script has heard of the failure.
    bool acceptResponse(const engine::HttpResponse& response);
    /// Tells the front request's failure function the status; the request stays.
    void fail(const engine::HttpResponse& response);
    /// Takes the front request off the queue and posts the next one.
    Packet finishFront();
    /// Calls a script function with {data = ...}. The script may send, repeat or clear from there.
    static void callScript(const engine::ScriptFunction& function, engine::ScriptValue data);

private:
    bool isBusy() const;
    void postNetContinue(bool dropFront);
    void HttpPostFrontPacket();
    void httpPostRequest(const std::string& url, std::string_view body);
    void httpPostResponse(const engine::HttpResponse& response) { responseNetData(response); }
    void httpGetResponse(const engine::HttpResponse& response, FileStruct file, const engine::Object* target);

    std::deque<Packet> packetList_;
    engine::HttpClient::Ticket lastPost_ = 0;
    engine::WeakRef<engine::Object> downloadTarget_;
    DownloadCallback downloadCallback_;
};
