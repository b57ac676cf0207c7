#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "CJsonSerialize/stCmdBase.h"

/// When a request's `toString` runs, relative to its encoding.
enum class Dump { None, Before, After };

/// One request that scripts can send.
struct RequestRow {
    /// The scripts' name for the request.
    int index = 0;
    const char* className = nullptr;
    MessageFactory create = nullptr;
    Dump dump = Dump::None;
    /// The log line for JSON that does not deserialize, where it is not the usual one with the class name.
    const char* failureLine = nullptr;

    /// The request's bytes for JSON text in GBK; nothing, after the failure line, when the text does not deserialize.
    std::optional<ByteBuffer> encode(std::string_view json) const;
};

/// Every request, in the order of the indexes.
std::span<const RequestRow> requestTable();
/// Null for an index without a request.
const RequestRow* findRequest(int index);
