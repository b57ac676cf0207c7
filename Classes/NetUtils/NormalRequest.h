#pragma once

#include "NetUtils/HttpUtil.h"

/// The channel of the binary protocol. A success hands the script {data = {{["0215"] = json}, ...}}, one entry per
/// packet; a failure {data = HTTP status}; a bundle without packets calls the failure function with {data = -1}.
class NormalRequest final : public HttpUtil {
public:
    static NormalRequest* getInstance();

private:
    NormalRequest() = default;

    void responseNetData(const engine::HttpResponse& response) override;
};
