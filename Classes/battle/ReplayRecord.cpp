/*
 * Parses a replay and indexes the elements of its battle, so that a load can fetch its own without
 * scanning the rest. The constructor walks the level once and notes each element's place, frames
 * by their index and the others in one list. elementsOfFrame() joins the two lists again.
 */
#include "battle/ReplayRecord.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

RecordElement kindOf(const TiXmlElement& element) {
    const std::string_view name = element.Value();
    if (name == "battleTeam") return RecordElement::Team;
    if (name == "battleFrame") return RecordElement::Frame;
    if (name == "battleInitUnit") return RecordElement::InitUnit;
    if (name == "battleInit") return RecordElement::Init;
    if (name == "battle") return RecordElement::Battle;
    return RecordElement::Unknown;
}

int32_t integerAttribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? std::atoi(text) : 0;
}

const TiXmlElement* nextOnLevel(const TiXmlElement& element) {
    const RecordElement kind = kindOf(element);
    return kind == RecordElement::Battle || kind == RecordElement::Unknown ? nullptr : element.NextSiblingElement();
}

ReplayRecord::ReplayRecord(std::string text) : xml_(engine::parseXml(std::move(text))) {
    const TiXmlElement* element = xml_.root();
    // Under any other root name, the walk starts at the root itself.
    if (element && kindOf(*element) == RecordElement::Battle) {
        battle_ = element;
        element = element->FirstChildElement();
    }
    // The element that ends the level is still listed; only those after it are left out.
    for (; element; element = nextOnLevel(*element)) {
        const bool isFrame = kindOf(*element) == RecordElement::Frame;
        (isFrame ? frames_[integerAttribute(*element, "frameIndex")] : others_).push_back(elements_.size());
        // Comes after the filing, which uses the size before this push as the element's place.
        elements_.push_back(element);
    }
}

std::vector<const TiXmlElement*> ReplayRecord::elementsOfFrame(int32_t frameIndex) const {
    std::vector<size_t> places = others_;
    if (const auto frame = frames_.find(frameIndex); frame != frames_.end()) {
        const auto added = places.insert(places.end(), frame->second.begin(), frame->second.end());
        // Others at 0 and 3 with a frame at 2 stand as 0, 3, 2 here and become 0, 2, 3.
        std::inplace_merge(places.begin(), added, places.end());
    }
    std::vector<const TiXmlElement*> found;
    std::ranges::transform(places, std::back_inserter(found), [this](size_t place) { return elements_[place]; });
    return found;
}
