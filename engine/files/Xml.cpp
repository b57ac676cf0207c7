#include "engine/files/Xml.h"

#include <algorithm>
#include <string_view>

#include <strings.h>

#include "engine/base/Text.h"

namespace engine {
namespace {

/// TinyXML recurses once per level.
constexpr int kMaxDepth = 200;

/// TinyXML steps over a whole UTF-8 character on seeing its first byte, even past the end of the text.
constexpr size_t kPadding = 4;

constexpr size_t kNowhere = std::string_view::npos;

/// The position of the ">" that ends the tag opened at `position`.
size_t endOfTag(std::string_view text, size_t position) {
    for (; position < text.size() && text[position] != '>'; ++position) {
        if (text[position] != '"' && text[position] != '\'') continue;
        position = text.find(text[position], position + 1);
        if (position == kNowhere) break;
    }
    return position < text.size() ? position : kNowhere;
}

bool isNestedTooDeep(std::string_view text) {
    int depth = 0;
    for (size_t at = text.find('<'); at != kNowhere && depth <= kMaxDepth; at = text.find('<', at)) {
        const std::string_view tag = text.substr(at);
        if (tag.starts_with("<!--")) {
            at = text.find("-->", at + 4);
        } else if (tag.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (tag.size() >= 5 && strncasecmp(tag.data(), "<?xml", 5) == 0) {
            at = endOfTag(text, at);
        } else if (tag.starts_with("</") || tag.starts_with("<!") || tag.starts_with("<?")) {
            if (tag[1] == '/') depth = std::max(depth - 1, 0);
            at = text.find('>', at);
        } else {
            at = endOfTag(text, at);
            if (at != kNowhere && text[at - 1] != '/') ++depth;
        }
    }
    return depth > kMaxDepth;
}

}  // namespace

ParsedXml parseXml(std::string text, TiXmlEncoding encoding) {
    if (isNestedTooDeep(text)) return {nullptr, "elements nested too deep"};

    text.append(kPadding, '\0');
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, encoding);
    if (!document->Error()) return {std::move(document), {}};
    if (document->ErrorRow() < 1) return {nullptr, document->ErrorDesc()};
    return {nullptr, format("line %d: %s", document->ErrorRow(), document->ErrorDesc())};
}

}  // namespace engine
