// A script's request: one byte for the index, then the JSON.

#include <json/writer.h>

#include "CJsonSerialize/JsonText.h"
#include "FilledMessage.h"
#include "Fuzz.h"
#include "NetUtils/TextConvert.h"
#include "message/RequestTable.h"

void fuzz::run(std::string_view input) {
    if (input.empty()) return;
    const std::string_view json = input.substr(1);
    if (const RequestRow* row = findRequest(input.front())) row->encode(UTF_TO_GB2312(json));
    // What becomes of a JSON file of the resources.
    if (const std::optional<Json::Value> root = parseJson(json)) writeJson(*root);
}

std::vector<std::string> fuzz::seeds() {
    Json::StreamWriterBuilder lineByLine;
    lineByLine["emitUTF8"] = true;
    std::vector<std::string> requests;
    for (const RequestRow& row : requestTable()) {
        const Json::Value json = parseJson(a2u(filledMessage(row.create)->Serialize())).value();
        requests.push_back(static_cast<char>(row.index) + Json::writeString(lineByLine, json));
    }
    return requests;
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateText(input, random);
}
