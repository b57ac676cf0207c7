#include "CJsonSerialize/JsonText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <json/reader.h>
#include <json/writer.h>

#include "NetUtils/TextConvert.h"

std::optional<Json::Value> parseJson(std::string_view text) {
    const bool collectComments = false;
    try {
        Json::Value root;
        if (Json::Reader().parse(text.data(), text.data() + text.size(), root, collectComments)) return root;
    } catch (const Json::Exception&) {
        // This is how the reader reports its limit on nesting.
    }
    return std::nullopt;
}

namespace {

// A GBK character's second byte may be 0x5C, the backslash, which JSON takes for the start of an escape. GBK texts
// cross JSON both ways, and these two functions mirror each other: before reading, such a byte is doubled, so that
// the reader gives it back as the character's own byte; after writing, the writer's doubling of it is undone, so that
// the character comes out whole.

/// Follows a GBK text byte by byte.
class GbkWalk {
public:
    /// Whether this byte, the next of the text, is the second of a character.
    bool isSecondByte(char byte) {
        const bool second = isSecond_;
        isSecond_ = !isSecond_ && isGbkLead(byte);
        return second;
    }

private:
    bool isSecond_ = false;
};

std::string doubleSecondByteBackslashes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    GbkWalk walk;
    for (const char byte : text) {
        if (walk.isSecondByte(byte) && byte == '\\') escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

std::string undoubleSecondByteBackslashes(const std::string& written) {
    if (written.find('\\') == std::string::npos) return written;
    std::string text;
    text.reserve(written.size());
    GbkWalk walk;
    for (size_t i = 0; i < written.size(); ++i) {
        if (walk.isSecondByte(written[i]) && written[i] == '\\') {
            // A doubled backslash is the character's own. Any other escape follows half a character, which must not
            // swallow the backslash and set a quote free: the blank keeps the text as invalid as it came.
            if (written[i + 1] == '\\') {
                ++i;
            } else {
                text += ' ';
            }
        }
        text += written[i];
    }
    return text;
}

}  // namespace

std::optional<Json::Value> parseGbkJson(std::string_view text) {
    return parseJson(doubleSecondByteBackslashes(text));
}

JsonLine::JsonLine() {
    static const auto* const compact = [] {
        auto* builder = new Json::StreamWriterBuilder;
        (*builder)["indentation"] = "";
        (*builder)["commentStyle"] = "None";
        (*builder)["emitUTF8"] = true;
        return builder;
    }();
    writer_.reset(compact->newStreamWriter());
}

JsonLine::~JsonLine() = default;

namespace {

/// Sixteen significant digits, and as few zeros at the end as leave one digit after the point: 0.5, 100.0. A real
/// with an exponent keeps all its digits (1.000000000000000e+20), as the scripts have always had it.
std::string realText(double value) {
    constexpr int kLongestReal = 32;
    char buffer[kLongestReal];
    std::snprintf(buffer, sizeof buffer, "%#.16g", value);
    std::string text = buffer;
    const size_t point = text.find('.');
    if (point == std::string::npos || text.find('e') != std::string::npos) return text;
    // A point with no digit after it would not be JSON.
    text.resize(std::max(text.find_last_not_of('0') + 1, point + 2), '0');
    return text;
}

}  // namespace

void JsonLine::addValue(const Json::Value& value) {
    switch (value.type()) {
    case Json::realValue:
        // No JSON stands for a real that is not finite; jsoncpp has a stand-in of its own.
        if (!std::isfinite(value.asDouble())) break;
        text_ += realText(value.asDouble());
        return;
    case Json::arrayValue:
        text_ += '[';
        for (const char* separator = ""; const Json::Value& element : value) {
            text_ += std::exchange(separator, ",");
            addValue(element);
        }
        text_ += ']';
        return;
    case Json::objectValue:
        // The members come in the byte order of their keys.
        text_ += '{';
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) text_ += ',';
            addValue(member.name());
            text_ += ':';
            addValue(*member);
        }
        text_ += '}';
        return;
    default: break;
    }
    writer_->write(value, &stream_);
}

void JsonLine::expect(size_t bytes) {
    const size_t needed = text_.size() + bytes;
    if (needed > text_.capacity()) text_.reserve(std::max(needed + needed / 2, 2 * text_.capacity()));
}

JsonLine::int_type JsonLine::overflow(int_type byte) {
    if (byte != traits_type::eof()) text_ += traits_type::to_char_type(byte);
    return traits_type::not_eof(byte);
}

std::streamsize JsonLine::xsputn(const char* bytes, std::streamsize count) {
    text_.append(bytes, static_cast<size_t>(count));
    return count;
}

std::string JsonLine::finish() {
    text_ += '\n';
    return std::move(text_);
}

std::string JsonLine::finishGbk() {
    return undoubleSecondByteBackslashes(finish());
}

std::string writeJson(const Json::Value& value) {
    JsonLine line;
    line.addValue(value);
    return line.finish();
}
