#pragma once

#include <span>

#include "CJsonSerialize/stCmdBase.h"

/// One reply that the server can send.
struct ReplyRow {
    Command command;
    const char* className = nullptr;
    MessageFactory create = nullptr;
};

/// Every reply, in the order of the commands.
std::span<const ReplyRow> replyTable();
/// Null for a command without a reply class.
const ReplyRow* findReply(Command command);
