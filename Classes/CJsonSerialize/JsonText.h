#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include <json/value.h>

/// Allows comments and any value as the root. Nothing for a text that does not parse or is nested too deep.
std::optional<Json::Value> parseJson(std::string_view text);
/// The same for text in GBK, where the second byte of a character may be a backslash and escapes nothing.
std::optional<Json::Value> parseGbkJson(std::string_view text);

/// One line of JSON in the making: no blanks, members in the byte order of their keys, bytes above 0x7f as they are,
/// reals with sixteen significant digits.
class JsonLine : private std::streambuf {
public:
    JsonLine();
    ~JsonLine() override;

    void addValue(const Json::Value& value);
    /// What stands between values: brackets, commas and keys.
    void addSyntax(std::string_view text) { text_ += text; }

    size_t size() const { return text_.size(); }
    /// Makes room for about this many more bytes, so that a long line is not moved again and again as it grows.
    void expect(size_t bytes);

    /// The text with a line break at its end.
    std::string finish();
    /// The same when the values' texts are GBK.
    std::string finishGbk();

private:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

    std::unique_ptr<Json::StreamWriter> writer_;
    std::string text_;
    /// jsoncpp writes only to streams; this one appends to the text.
    std::ostream stream_{this};
};

/// The value as a whole JsonLine.
std::string writeJson(const Json::Value& value);
