#pragma once

#include "CJsonSerialize/CJsonSerialize.h"

/// The width of accounts, player names and most other names on the wire.
inline constexpr size_t kNameWidth = 48;

/// The 108 bytes after the command that say who is speaking.
struct stHead : CJsonSerialize {
    char szAccount[kNameWidth] = {};
    char szPlayerName[kNameWidth] = {};
    uint32_t dwOnlyID = 0;
    /// The server hands it out with every reply and wants it back with the next request. It is never logged.
    uint32_t dwHashKey = UINT32_MAX;
    int32_t serverID = 0;

    void SetPropertys() override;

    /// Writes the current login values, whatever the fields held.
    void toBuffer(ByteBuffer& out) override;
    /// A head that was read whole stores its login values.
    void initStruct(ByteReader& in) override;
    /// Makes this head's hash key and server id those of the login.
    void storeLoginValues() const;
    void toString() const;
};
