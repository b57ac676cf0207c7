#pragma once

#include <cstdint>
#include <vector>

#include "engine/files/Xml.h"

/// Where the rows stand in a table's file. A flat table's are the root's children, a sheet table's are the root's
/// grandchildren, and a grouped table is a sheet table whose sheets carry a key.
namespace config {

using Elements = std::vector<const TiXmlElement*>;

Elements childrenOf(const TiXmlElement& parent);
/// The children of every sheet below `parent`, sheet after sheet.
Elements sheetRowsOf(const TiXmlElement& parent);
/// The group's first attribute, whatever its name.
int32_t groupKeyOf(const TiXmlElement& group, int32_t otherwise);

}  // namespace config
