#pragma once

#include <memory>
#include <string>

#include <tinyxml.h>

namespace engine {

/// A parsed document, or the reason why there is none.
struct ParsedXml {
    std::unique_ptr<TiXmlDocument> document;
    std::string error;  ///< With the parser's line where it has one.

    const TiXmlElement* root() const { return document ? document->RootElement() : nullptr; }
};

/// The one way into TinyXML: it guards the parser against the texts that would make it overrun the buffer or the stack.
ParsedXml parseXml(std::string text, TiXmlEncoding encoding = TIXML_ENCODING_UTF8);

}  // namespace engine
