#include "engine/files/Xml.h"

#include <algorithm>
#include <cctype>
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

bool opensDeclaration(std::string_view tag) {
    constexpr std::string_view kOpening = "<?xml";
    return tag.size() >= kOpening.size() && strncasecmp(tag.data(), kOpening.data(), kOpening.size()) == 0;
}

/// Just past the declaration that starts at `at`, or nowhere when TinyXML reads nothing after it. TinyXML follows
/// quotes there by rules of its own, which only its own reading of a declaration, which never recurses, can tell.
size_t endOfDeclaration(const std::string& text, size_t at, TiXmlEncoding encoding) {
    TiXmlDeclaration declaration;
    const char* end = declaration.Parse(text.c_str() + at, nullptr, encoding);
    return end ? static_cast<size_t>(end - text.c_str()) : kNowhere;
}

/// Finds `end` as TinyXML does in a text or a quoted value, where it does not look inside a character reference, nor at
/// the bytes that a UTF-8 lead byte claims.
size_t findInCharacters(std::string_view text, char end, size_t at, TiXmlEncoding encoding) {
    while (at < text.size() && text[at] != end) {
        if (text.substr(at).starts_with("&#")) at = text.find(';', at);
        if (at == kNowhere) break;
        const int claimed = TiXmlBase::utf8ByteTable[static_cast<unsigned char>(text[at])];
        at += encoding == TIXML_ENCODING_UTF8 ? static_cast<size_t>(std::max(claimed, 1)) : 1;
    }
    return at < text.size() ? at : kNowhere;
}

/// The position of the ">" that ends an element's opening tag.
size_t endOfOpeningTag(std::string_view text, size_t at, TiXmlEncoding encoding) {
    for (; at < text.size() && text[at] != '>'; ++at) {
        if (text[at] == '"' || text[at] == '\'') at = findInCharacters(text, text[at], at + 1, encoding);
        if (at == kNowhere) break;
    }
    return at < text.size() ? at : kNowhere;
}

bool startsName(char byte) {
    constexpr unsigned char kFirstForeignByte = 127;
    const auto code = static_cast<unsigned char>(byte);
    return code >= kFirstForeignByte || std::isalpha(code) || byte == '_';
}

/// Must see the very tags that TinyXML will, however broken the text: a hidden one would let any depth through. The
/// text is padded already, for the declarations.
bool screenNesting(const std::string& text, TiXmlEncoding encoding) {
    int depth = 0;
    for (size_t at = text.find('<'); at != kNowhere && depth <= kMaxDepth;) {
        const std::string_view tag = std::string_view(text).substr(at);
        if (opensDeclaration(tag)) {
            at = endOfDeclaration(text, at, encoding);
        } else if (tag.starts_with("<!--")) {
            at = text.find("-->", at + 4);
        } else if (tag.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (startsName(text[at + 1])) {
            at = endOfOpeningTag(text, at, encoding);
            if (at != kNowhere && text[at - 1] != '/') ++depth;
        } else {
            if (tag.starts_with("</")) depth = std::max(depth - 1, 0);
            at = text.find('>', at);
        }
        at = findInCharacters(text, '<', at, encoding);
    }
    return depth <= kMaxDepth;
}

}  // namespace

ParsedXml parseXml(std::string text, TiXmlEncoding encoding) {
    text.append(kPadding, '\0');
    if (!screenNesting(text, encoding)) return {nullptr, "elements nested too deep"};

    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, encoding);
    if (!document->Error()) return {std::move(document), {}};
    if (document->ErrorRow() < 1) return {nullptr, document->ErrorDesc()};
    return {nullptr, format("line %d: %s", document->ErrorRow(), document->ErrorDesc())};
}

}  // namespace engine
