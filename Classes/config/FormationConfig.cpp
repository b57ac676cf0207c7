/*
 * Loads formations with their slots and turns the slots into points multiplied by a scale. Two
 * lookups work by formation id: one maps slot numbers to points, the other lists the points alone.
 * The first computes one formation as a grid and does not consult the loaded rows for it.
 */
#include "config/FormationConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

constexpr const char* kUnknownLabel = "formation name -> ";

/// The first two columns coincide, so the grid reaches further left than right.
constexpr float kGridColumns[] = {0, 0, -0.5F, 0.5F, -1, 1, -1.5F};
// Three rows of seven columns give the slots 0 to 20.
constexpr float kGridRows[] = {0, -0.5F, 0.5F};

engine::Point scaled(float x, float y, int scale) {
    return engine::Point{x, y} * static_cast<float>(scale);
}

}  // namespace

void FormationConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<FormationInfo> format{
        .unknownLabel = kUnknownLabel,
        .attributes =
            {
                {"id", &FormationInfo::id},
                {"name", config::cutText<&FormationInfo::name, FormationInfo::kMaxNameBytes>},
                {"max", &FormationInfo::max},
            },
    };
    static const config::RowFormat<FormationItemPos> slotFormat{
        .unknownLabel = kUnknownLabel,
        .attributes =
            {
                {"index", &FormationItemPos::index},
                {"x", &FormationItemPos::x},
                {"y", &FormationItemPos::y},
            },
    };
    formations_.clear();
    for (const TiXmlElement* element : config::childrenOf(root)) {
        FormationInfo& formation = formations_.emplace_back(format.read(*element));
        // The slots are the children of the formation's element and have attributes of their own,
        // so a second format reads them.
        formation.slots = slotFormat.readList(config::childrenOf(*element));
    }
}

FormationSlots FormationConfig::getItemPostionAndIndex(int formation, int scale) const {
    // Comes before the search, so a row with this id in the file has no effect here.
    // getItemPostion has no such case and uses the file's row.
    if (formation == kGridFormation) return getItemPostionBy_3_7(scale);

    FormationSlots points;
    if (const FormationInfo* info = config::find(formations_, &FormationInfo::id, formation)) {
        // Slots are stored by index, so of two with the same index the later one stays.
        for (const FormationItemPos& slot : info->slots) points[slot.index] = scaled(slot.x, slot.y, scale);
    }
    return points;
}

std::vector<engine::Point> FormationConfig::getItemPostion(int formation, int scale) const {
    std::vector<engine::Point> points;
    for (const FormationInfo& info : formations_) {
        // The loop goes on after a match, because several formations may share an id and their
        // points are joined.
        if (info.id != formation) continue;
        for (const FormationItemPos& slot : info.slots) points.push_back(scaled(slot.x, slot.y, scale));
    }
    return points;
}

FormationSlots FormationConfig::getItemPostionBy_3_7(int scale) {
    FormationSlots points;
    int slot = 0;
    for (const float y : kGridRows) {
        // Numbers the slots row by row. At scale 40, slot 9 is the third column of the second row
        // and lies at (-20, -20); slots 0 and 1 both lie at (0, 0).
        for (const float x : kGridColumns) points[slot++] = scaled(x, y, scale);
    }
    return points;
}
