/*
 * Passes what scripts ask for to two request queues, binary and JSON, and reads JSON resources for
 * them. Text for a binary request is turned into GBK, then into bytes by the encoder found under
 * its index; a JSON request is posted as text. Changes to the text arguments are made in the
 * caller's own strings.
 */
#include "CJsonSerialize/CJsonParse.h"

#include "CJsonSerialize/JsonText.h"
#include "NetUtils/JsonRequest.h"
#include "NetUtils/NormalRequest.h"
#include "NetUtils/TextConvert.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "message/RequestTable.h"

using engine::ScriptFunction;

namespace {

/// A script's text reaches a request up to its first zero byte, and goes back to the script so.
void cutAtZero(std::string& text) {
    text.resize(untilZero(text).size());
}

}  // namespace

void CJsonParse::sendGameData(int index, std::string& json, std::string& url, int success, int failure) {
    // Taken over before the first check, so that the early returns below release both references.
    ScriptFunction onSuccess(success);
    ScriptFunction onFailure(failure);
    cutAtZero(json);
    cutAtZero(url);
    if (json.empty() || url.empty()) {
        LOG_ERROR("参数错误...");
        return;
    }

    // Overwrites the caller's text before the index is looked up, so the script gets GBK back even
    // for an unknown index.
    json = UTF_TO_GB2312(json);
    const RequestRow* row = findRequest(index);
    if (!row) return;
    if (const std::optional<ByteBuffer> request = row->encode(json)) {
        NormalRequest::getInstance()->HttpPostData(std::move(onSuccess), std::move(onFailure), request->bytes(), url);
    }
}

void CJsonParse::sendJsonData(std::string& json, std::string& url, int success, int failure) {
    cutAtZero(json);
    cutAtZero(url);
    JsonRequest::getInstance()->HttpPostData(ScriptFunction(success), ScriptFunction(failure), json, url);
}

std::string CJsonParse::readJsonFile(const std::string& name) {
    const std::string path = engine::FileUtils::getInstance()->fullPath(name);
    LOG_INFO("json_path:%s", path.c_str());
    const std::optional<Json::Value> root = parseJson(engine::FileUtils::getInstance()->readFile(name).value_or(""));
    if (!root) {
        LOG_ERROR("解析%s失败", path.c_str());
        return "";
    }
    return writeJson(*root);
}

void CJsonParse::repeatNet() {
    NormalRequest::getInstance()->repeatNet();
}

void CJsonParse::clearPacketList() {
    NormalRequest::getInstance()->clearPacketList();
}
