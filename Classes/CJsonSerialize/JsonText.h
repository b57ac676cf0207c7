#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <json/value.h>

/// Allows comments and any value as the root. Nothing for a text that does not parse or is nested too deep.
std::optional<Json::Value> parseJson(std::string_view text);
/// The same for text in GBK, where the second byte of a character may be a backslash and escapes nothing.
std::optional<Json::Value> parseGbkJson(std::string_view text);

/// One line of JSON in the making: no blanks, members in the byte order of their keys, bytes above 0x7f as they are.
class JsonLine {
public:
    JsonLine();
    ~JsonLine();

    void addValue(const Json::Value& value);
    /// What stands between values: brackets, commas and keys.
    void addSyntax(std::string_view text) { text_ << text; }

    /// The text with a line break at its end.
    std::string finish();
    /// The same when the values' texts are GBK.
    std::string finishGbk();

private:
    std::unique_ptr<Json::StreamWriter> writer_;
    std::ostringstream text_;
};

/// The value as a whole JsonLine.
std::string writeJson(const Json::Value& value);
