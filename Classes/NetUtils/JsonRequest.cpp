/*
 * Passes the body of an accepted reply to the script exactly as it came; the status is logged
 * before the check, so refused replies are logged too.
 */
#include "NetUtils/JsonRequest.h"

#include "engine/base/Log.h"

JsonRequest* JsonRequest::getInstance() {
    static auto* instance = new JsonRequest;
    return instance;
}

void JsonRequest::responseNetData(const engine::HttpResponse& response) {
    LOG_INFO("JsonRequest Status Code: %d, tag = %s", response.status, response.tag.c_str());
    if (response.body.empty()) LOG_INFO("JsonRequest : Get Net Data Size <=0 or Get Data  == NULL");
    if (acceptResponse(response)) callScript(finishFront().success, response.body);
}
