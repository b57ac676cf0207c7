/*
 * Collects pointers to the elements one or two levels below a parent, in document order; nothing
 * is copied, so the lists are usable only while the XML document lives.
 */
#include "config/Shapes.h"

#include "config/ConfigValues.h"

namespace config {

Elements childrenOf(const TiXmlElement& parent) {
    Elements children;
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement())
        children.push_back(child);
    return children;
}

Elements sheetRowsOf(const TiXmlElement& parent) {
    Elements rows;
    for (const TiXmlElement* sheet : childrenOf(parent)) {
        const Elements children = childrenOf(*sheet);
        rows.insert(rows.end(), children.begin(), children.end());
    }
    return rows;
}

// `otherwise` is used only when the group has no attribute at all.
int32_t groupKeyOf(const TiXmlElement& group, int32_t otherwise) {
    const TiXmlAttribute* first = group.FirstAttribute();
    return first ? toInt(first->Value()) : otherwise;
}

}  // namespace config
