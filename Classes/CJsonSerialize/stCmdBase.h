#pragma once

#include <cinttypes>

#include "CJsonSerialize/CJsonSerialize.h"
#include "CJsonSerialize/Int64VO.h"
#include "CJsonSerialize/stHead.h"
#include "engine/base/Log.h"

/// The two bytes that open every request and every reply packet.
struct Command {
    uint8_t category = 0;
    uint8_t id = 0;

    constexpr int value() const { return category << CHAR_BIT | id; }
    constexpr bool operator==(const Command&) const = default;
};

/// Where a command has its head.
enum class Head {
    InJson,    ///< On the wire, and in JSON as "head".
    WireOnly,  ///< On the wire alone.
    None,
};

/// What all commands share: the command bytes, then the head, then the fields of the class.
class stCmdBase : public CJsonSerialize {
public:
    stHead head;

    Command command() const { return command_; }

    /// The whole request.
    ByteBuffer toBuffer();
    using CJsonSerialize::toBuffer;

    /// Dumps a request to the log; not every class has a dump.
    virtual void toString() const {}
    void toComString() const;

protected:
    stCmdBase(Command command, Head headPlace) : command_(command), headPlace_(headPlace) {}

    void SetPropertys() override {}

private:
    void SetBasePropertys() final;

    Command command_;
    Head headPlace_;
};

/// The base that a message class names its command with.
template <uint8_t kCategory, uint8_t kId, Head kHead = Head::InJson>
struct Message : stCmdBase {
    static constexpr Command kCommand{kCategory, kId};

    Message() : stCmdBase(kCommand, kHead) {}
};

using MessageFactory = std::unique_ptr<stCmdBase> (*)();

template <class Class>
std::unique_ptr<stCmdBase> createMessage() {
    return std::unique_ptr<stCmdBase>(new Class);
}
