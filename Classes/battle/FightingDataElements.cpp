/*
 * Copies the elements of a battle record into the armies, the current frame and its teams, and
 * splits the effect text into single effects. initItem picks a reader by the kind of element, and
 * the readers of containers go back through initItems for their children. The tables tie attribute
 * names to fields. m_LoadCount steers what is accepted: at 0, in a live battle, everything is
 * read, while in a replay it selects one frame and limits set-up to the first load.
 */
#include <algorithm>
#include <cstdlib>

#include "anim/TroopTerms.h"
#include "battle/FightingData.h"
#include "battle/ReplayRecord.h"
#include "engine/base/Log.h"
#include "tools/ToolsForLua.h"

namespace {

// Pairs an attribute's name with a pointer to the member it fills, so that one search serves every
// record type made of int32_t fields. Reading a further attribute takes just another row in a
// table.
template <class Record>
struct Attribute {
    std::string_view name;
    int32_t Record::*field;
};

constexpr Attribute<ArmyInfo> kArmyAttributes[] = {
    {"id", &ArmyInfo::id},
    {"playerID", &ArmyInfo::playerID},
    {"type", &ArmyInfo::type},
    {"leader", &ArmyInfo::leader},
    {"nSkillID", &ArmyInfo::nSkillID},
    {"nSkillLvl", &ArmyInfo::nSkillLvl},
    {"nFormationID", &ArmyInfo::nFormationID},
    {"nQuality", &ArmyInfo::nQuality},
};

constexpr Attribute<BattleTeamInfo> kTeamAttributes[] = {
    {"teamID", &BattleTeamInfo::teamID},
    {"target", &BattleTeamInfo::target},
    {"kill", &BattleTeamInfo::kill},
    {"killID", &BattleTeamInfo::killID},
    {"maxtotal", &BattleTeamInfo::maxtotal},
    {"total", &BattleTeamInfo::total},
    {"pathID", &BattleTeamInfo::pathID},
    {"lenght", &BattleTeamInfo::length},  // So spelled in stored replays.
    {"skillID", &BattleTeamInfo::skillID},
    {"SmallSkillID", &BattleTeamInfo::SmallSkillID},
    {"btFactionID", &BattleTeamInfo::btFactionID},
    {"btDirection", &BattleTeamInfo::btDirection},
    {"nActionState", &BattleTeamInfo::nActionState},
    {"nSkillDistance", &BattleTeamInfo::nSkillDistance},
    {"Index", &BattleTeamInfo::Index},
    {"nX", &BattleTeamInfo::nX},
    {"nY", &BattleTeamInfo::nY},
    {"skillpoint", &BattleTeamInfo::skillpoint},
};

/// In the order of the effect text.
constexpr int32_t SkillBuffInfo::*kEffectFields[] = {
    &SkillBuffInfo::skillType,      &SkillBuffInfo::teamID,     &SkillBuffInfo::buffType,
    &SkillBuffInfo::buffNum,        &SkillBuffInfo::skillId,    &SkillBuffInfo::casterId,
    &SkillBuffInfo::effectTimeLeft, &SkillBuffInfo::teamEnergy, &SkillBuffInfo::casterEnergy,
};

/// False when the record has no field for the attribute.
template <class Record, size_t count>
bool store(const TiXmlAttribute& attribute, const Attribute<Record> (&known)[count], Record& record) {
    // Names must match exactly, including case: "teamID" finds its field, "teamId" would not.
    const auto found = std::ranges::find(known, std::string_view(attribute.Name()), &Attribute<Record>::name);
    if (found == std::end(known)) return false;
    record.*found->field = attribute.IntValue();
    return true;
}

}  // namespace

void FightingData::initItems(const TiXmlElement* first) {
    for (const TiXmlElement* element = first; element; element = nextOnLevel(*element)) initItem(*element);
}

// Only nesting recurses, and the parser has bounded that.
void FightingData::initItem(const TiXmlElement& element) {
    // True throughout a live battle, where the count stays 0, and in a replay for the first load
    // only. A set-up element met again at a later load would otherwise append its armies a second
    // time.
    const bool readsSetUp = m_LoadCount <= 1;
    switch (kindOf(element)) {
    case RecordElement::Battle:
        if (readsSetUp) readBattleAttributes(element);
        initItems(element.FirstChildElement());
        break;
    case RecordElement::Init:
        if (readsSetUp) initItems(element.FirstChildElement());
        break;
    case RecordElement::InitUnit: readArmy(element); break;
    case RecordElement::Frame: readFrame(element); break;
    case RecordElement::Team: readTeam(element); break;
    case RecordElement::Unknown: break;
    }
}

// Only assigns, so a replay can read the same element more than once with the same result. A
// frameTime of 500 becomes 0.5 seconds.
void FightingData::readBattleAttributes(const TiXmlElement& battle) {
    for (const TiXmlAttribute* attribute = battle.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view name = attribute->Name();
        if (name == "frameTime") {
            m_FrameTime = static_cast<float>(attribute->IntValue()) / kMillisecondsPerSecond;
        } else if (name == "map") {
            m_MapId = attribute->IntValue();
        } else {
            LOG_INFO("  FightingData::initItem -> Value = %s", attribute->Value());
        }
    }
}

void FightingData::readArmy(const TiXmlElement& element) {
    // Added before its attributes are read, so an army that lacks some of them still exists, with
    // the defaults in those fields.
    ArmyInfo& army = m_Armies.emplace_back();
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        LOG_INFO("battleInitUnit FightingData attribute->Name() = %s", attribute->Name());
        store(*attribute, kArmyAttributes, army);
    }
}

void FightingData::readFrame(const TiXmlElement& element) {
    const int32_t frameIndex = integerAttribute(element, "frameIndex");
    // In a replay, load 7 takes only the frame with index 7. Leaving here also skips the children,
    // so the teams of other frames do not mix into this one.
    if (m_LoadCount > 0 && frameIndex != m_LoadCount) return;

    _ItemBattleFrame.frameIndex = frameIndex;
    _ItemBattleFrame.nMyCommandPoint = integerAttribute(element, "nMyCommandPoint");
    _ItemBattleFrame.nEnemyCommandPoint = integerAttribute(element, "nEnemyCommandPoint");
    if (const char* effects = element.Attribute("szBuffData")) _ItemBattleFrame.szBuffData = effects;
    initItems(element.FirstChildElement());
}

void FightingData::readTeam(const TiXmlElement& element) {
    BattleTeamInfo& team = _ItemBattleFrame.teams.emplace_back();
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (!store(*attribute, kTeamAttributes, team)) {
            LOG_INFO("battleTeam FightingData attribute Name --> %s ", attribute->Name());
        }
    }
}

// Effects are separated by semicolons and their numbers by underscores. The item "1_12_4_30" sets
// skillType 1, teamID 12, buffType 4 and buffNum 30, and the other fields keep their defaults.
void FightingData::initSkillBuffData(std::string_view text) {
    m_SkillBuffFrame.isHaveBuff = true;
    if (text.empty()) return;

    LOG_INFO("skillBuffDataC: %s", std::string(text).c_str());
    std::vector<std::string> items;
    std::vector<std::string> numbers;
    ToolsForLua::StringSplit(text, ';', items);
    for (const std::string& item : items) {
        ToolsForLua::StringSplit(item, '_', numbers);
        SkillBuffInfo& buff = m_SkillBuffFrame.buffs.emplace_back();
        // The shorter of the two lengths bounds the loop: numbers beyond the ninth are ignored,
        // and a short item does not read past its end.
        for (size_t i = 0; i < std::min(numbers.size(), std::size(kEffectFields)); ++i) {
            // Text that does not begin with a number gives 0.
            buff.*kEffectFields[i] = std::atoi(numbers[i].c_str());
        }
    }
    m_SkillBuffFrame.toString();
}
