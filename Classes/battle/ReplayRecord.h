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
///
/// A load of a replay walks the battle's elements one level down, sibling after sibling, and reads of the frames only
/// the one whose index is the load's. The index gives that walk's elements and nothing more, in the same order:
/// - the level is the same for every load, since the document never changes: its elements are listed once, up to
///   where the walk would stop (`nextOnLevel`);
/// - a frame of another index is passed over without effect, so leaving it out of the list changes nothing;
/// - every element keeps its place in the document, and the places of the other elements and of the wanted frames
///   are each ascending, so merging the two lists gives back the document's order;
/// - a frame is filed under `integerAttribute(frameIndex)`, the value that the walk compares with the load.
class ReplayRecord {
public:
    explicit ReplayRecord(std::string text);

    /// Why the text gave no record; empty when it did.
    const std::string& error() const { return xml_.error; }
    /// Null unless the root is a "battle".
    const TiXmlElement* battle() const { return battle_; }
    /// The battle's elements in their order, without the frames of any other index: those that a load walks.
    std::vector<const TiXmlElement*> elementsOfFrame(int32_t frameIndex) const;

private:
    engine::ParsedXml xml_;
    const TiXmlElement* battle_ = nullptr;
    std::vector<const TiXmlElement*> elements_;
    // Both hold places in `elements_`, ascending.
    std::map<int32_t, std::vector<size_t>> frames_;
    std::vector<size_t> others_;
};
