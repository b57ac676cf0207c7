#pragma once

#include "NetUtils/HttpUtil.h"

/// The channel that carries text unchanged both ways. A success hands the script {data = body}, a failure
/// {data = HTTP status}.
class JsonRequest final : public HttpUtil {
public:
    static JsonRequest* getInstance();

private:
    JsonRequest() = default;

    void responseNetData(const engine::HttpResponse& response) override;
};
