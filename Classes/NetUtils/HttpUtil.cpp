#include "NetUtils/HttpUtil.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr std::chrono::seconds kConnectTimeout{8};

}  // namespace

HttpUtil::HttpUtil() {
    HttpClient::getInstance()->setConnectTimeout(kConnectTimeout);
}

void HttpUtil::HttpPostData(engine::ScriptFunction success, engine::ScriptFunction failure, std::string_view bytes,
                            std::string url) {
    packetList_.push_back({std::move(success), std::move(failure), ByteBuffer(bytes), std::move(url)});
    HttpPostFrontPacket();
}

void HttpUtil::clearPacketList() {
    HttpClient::getInstance()->reset();
    packetList_.clear();
}

// Asking the client, in place of keeping a flag, is what lets a reset by the other channel make this one idle.
bool HttpUtil::isBusy() const {
    return HttpClient::getInstance()->isInFlight(lastPost_);
}

void HttpUtil::postNetContinue(bool dropFront) {
    if (isBusy()) return;
    if (dropFront && !packetList_.empty()) packetList_.pop_front();
    HttpPostFrontPacket();
}

void HttpUtil::HttpPostFrontPacket() {
    if (isBusy() || packetList_.empty()) return;
    httpPostRequest(packetList_.front().url, packetList_.front().body.bytes());
}

void HttpUtil::httpPostRequest(const std::string& url, std::string_view body) {
    if (body.size() > 2 && body[0] != 0 && body[1] != 0 && body[2] != 0) {
        LOG_INFO("@@HTTP@@ Send HeadCMD:::::%02x %02x, length %zu", static_cast<uint8_t>(body[0]),
                 static_cast<uint8_t>(body[1]), body.size());
    }
    lastPost_ =
        HttpClient::getInstance()->send({HttpRequest::Method::Post, url, std::string(body), "POST httpPostRequest"},
                                        [this](const HttpResponse& response) { httpPostResponse(response); });
}

bool HttpUtil::acceptResponse(const HttpResponse& response) {
    if (!ENGINE_CHECK(!packetList_.empty(), "packetList.size() <= 0")) return false;
    if (response.succeeded && !response.body.empty()) return true;
    fail(response);
    return false;
}

void HttpUtil::fail(const HttpResponse& response) {
    callScript(packetList_.front().failure, response.status);
}

Packet HttpUtil::finishFront() {
    Packet finished = std::move(packetList_.front());
    postNetContinue(true);
    return finished;
}

void HttpUtil::callScript(const engine::ScriptFunction& function, engine::ScriptValue data) {
    engine::ScriptTable table;
    table.emplace_back("data", std::move(data));
    function(std::move(table));
}

void HttpUtil::HttpGetData(engine::Object* target, DownloadCallback callback, std::string url, std::string fileName,
                           int fileType) {
    downloadTarget_ = target;
    downloadCallback_ = std::move(callback);
    const FileStruct file{.fileType = fileType, .fileName = std::move(fileName)};
    HttpClient::getInstance()->send(
        {HttpRequest::Method::Get, std::move(url), "", "GET PIC"},
        [this, file, target](const HttpResponse& response) { httpGetResponse(response, file, target); });
}

void HttpUtil::httpGetResponse(const HttpResponse& response, FileStruct file, const engine::Object* target) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + file.fileName;
    if (response.succeeded && engine::writeFileAtomically(path, response.body)) {
        file.size = static_cast<int>(response.body.size());
    }
    // A copy, because the callback may start the next download.
    const DownloadCallback callback = downloadCallback_;
    if (callback && downloadTarget_.get() == target) callback(file);
}

void HttpUtil::releaseObject(const engine::Object* target) {
    if (downloadTarget_.get() != target) return;
    downloadTarget_ = nullptr;
    downloadCallback_ = nullptr;
}

void HttpUtil::printBackData(const HttpResponse& response) {
    LOG_INFO("@@HTTP@@ reply length: %zu", response.body.size());
}
