/*
 * Writes a request's two command bytes ahead of everything else in it.
 */
#include "CJsonSerialize/stCmdBase.h"

void stCmdBase::SetBasePropertys() {
    // The null name leaves a WireOnly head out of JSON.
    if (headPlace_ != Head::None) field(headPlace_ == Head::InJson ? "head" : nullptr, head);
}

ByteBuffer stCmdBase::toBuffer() {
    ByteBuffer out;
    out.putByte(command_.category);
    out.putByte(command_.id);
    toBuffer(out);
    return out;
}

void stCmdBase::toComString() const {
    LOG_INFO("stCmdBase：：---> COMMOND = %02x%02x ", command_.category, command_.id);
}
