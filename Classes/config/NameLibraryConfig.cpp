/*
 * Reads name parts keyed by id and joins the parts of two independent draws into a random name,
 * cut to fit the caller's buffer.
 */
#include "config/NameLibraryConfig.h"

#include <algorithm>
#include <cstdlib>

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

/// `lrand48` gives 31 bits.
constexpr float kRandomRange = 0x1p31F;

}  // namespace

void NameLibraryConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<Name> format{
        .unknownLabel = " NameLibraryConfig -> ",
        .attributes =
            {
                {"id", &Name::id},
                {"surname", &Name::surname},
                {"name", &Name::name},
            },
    };
    names_ = format.readMap(config::childrenOf(root), &Name::id, config::Keep::Last);
}

const Name& NameLibraryConfig::drawEntry() const {
    const int count = static_cast<int>(names_.size());
    // Single precision rounds the highest draws up to 1.
    const float share = static_cast<float>(lrand48()) / kRandomRange;
    // With 200 entries a share of 0.5 gives key 100, and a share of 1 gives 200, which `std::min`
    // brings back to 199. An empty table gives key -1, which misses and yields the cleared entry.
    const int key = std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
    return config::orCleared(config::find(names_, key));
}

void NameLibraryConfig::getRandName(std::span<char> buffer) const {
    // For an empty buffer `buffer.size() - 1` below would wrap around.
    if (buffer.empty()) return;
    std::string name = drawEntry().name;
    name += drawEntry().surname;
    const std::string_view fitting = engine::utf8Prefix(name, buffer.size() - 1);
    buffer[fitting.copy(buffer.data(), fitting.size())] = '\0';
}
