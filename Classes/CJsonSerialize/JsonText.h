#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

/// Allows comments and any value as the root. Nothing for a text that does not parse or is nested too deep.
std::optional<Json::Value> parseJson(std::string_view text);
/// One line without blanks, members in the byte order of their keys, bytes above 0x7f as they are, then a line break.
std::string writeJson(const Json::Value& value);

/// The same for text in GBK, where the second byte of a character may be a backslash and escapes nothing.
std::optional<Json::Value> parseGbkJson(std::string_view text);
std::string writeGbkJson(const Json::Value& value);
