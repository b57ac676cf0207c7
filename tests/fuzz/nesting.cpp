// The guard against XML that would overflow the parser's stack. The input is one level of such a text: it is repeated
// just often enough to pass the limit, and the bare parser says how deep that really is.

#include <algorithm>

#include "Fuzz.h"
#include "engine/files/Xml.h"

namespace {

constexpr int kTooDeep = 210;
constexpr size_t kLongestLevel = 64;

int depthOf(const TiXmlNode& node) {
    int below = 0;
    for (auto* child = node.FirstChildElement(); child; child = child->NextSiblingElement()) {
        below = std::max(below, depthOf(*child));
    }
    return below + 1;
}

}  // namespace

void fuzz::run(std::string_view input) {
    std::string text;
    for (int level = 0; level < kTooDeep; ++level) text += input.substr(0, kLongestLevel);
    for (const TiXmlEncoding encoding : {TIXML_ENCODING_UTF8, TIXML_ENCODING_LEGACY}) {
        if (engine::parseXml(text, encoding).error == "elements nested too deep") continue;
        TiXmlDocument bare;
        bare.Parse((text + std::string(4, '\0')).c_str(), nullptr, encoding);
        require(depthOf(bare) < kTooDeep, "the guard sees every level");
    }
}

std::vector<std::string> fuzz::seeds() {
    return {"<a>b</a>", "<a b='&#x41;' c=\"&lt;\" d=e />", "<a><!--b--><![CDATA[c]]><!d><?e?></a >",
            "<a>\xef\xbb\xbf关</a>", "<?xml version='>'?><a>"};
}

void fuzz::mutate(std::string& input, Random& random) {
    constexpr const char* kTokens[] = {
        "<a>", "</a>", "<a",  "/>", ">",  "<", "<!--", "-->",  "<![CDATA[",    "]]>",   "&#",        "&#x",
        "#1;", "x1;",  " b=", "'",  "\"", " ", "\xc2", "\xf0", "\xef\xbb\xbf", "<?xml", " version=", "?>"};
    if (random() % 2 == 0) return mutateBytes(input, random);
    input.insert(random() % (input.size() + 1), kTokens[random() % std::size(kTokens)]);
}
