#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/files/Xml.h"

/// The elements of a battle record.
enum class RecordElement { Battle, Init, InitUnit, Frame, Team, Unknown };

RecordElement kindOf(const TiXmlElement& element);
/// 0 when the element has no such attribute.
int32_t integerAttribute(const TiXmlElement& element, const char* name);
/// The element that is read after this one. A whole battle and an unknown element both end their level.
const TiXmlElement* nextOnLevel(const TiXmlElement& element);

/// A parsed replay, indexed so that finding a frame does not mean passing all the others.
class ReplayRecord {
public:
    explicit ReplayRecord(std::string text);

    /// Why the text gave no record; empty when it did.
    const std::string& error() const { return xml_.error; }
    /// Null unless the root is a "battle".
    const TiXmlElement* battle() const { return battle_; }
    /// The battle's elements in their order, without the frames of any other index.
    std::vector<const TiXmlElement*> elementsOfFrame(int32_t frameIndex) const;

private:
    engine::ParsedXml xml_;
    const TiXmlElement* battle_ = nullptr;
    std::vector<const TiXmlElement*> elements_;
    // Both hold places in `elements_`, ascending.
    std::map<int32_t, std::vector<size_t>> frames_;
    std::vector<size_t> others_;
};
