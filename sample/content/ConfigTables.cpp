/*
 * Builds XML documents in memory and saves them under config/. For each table, writeTable makes
 * the root element, hands it to a fill function that adds the rows, and then saves the result.
 * Rows are made with add and set, and Attribute turns text, numbers and enum values into the
 * strings that they take. Ids link the tables to one another: a unit names its formations by
 * Formation value, and a general names the prologue row by kGeneralsVoices. General, skill and
 * sound data come from the shared headers, so a row changes with the roster.
 */
#include <tinyxml.h>

#include "content/Battle.h"
#include "content/Content.h"
#include "content/Output.h"
#include "content/Sounds.h"

// The eight XML tables that the battle scene reads.
namespace sample {
namespace {

// A name and its value as text. The two constructors let one braced list mix strings, numbers,
// flags and enum values.
struct Attribute {
    Attribute(const char* key, std::string_view text) : name(key), value(text) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> Attribute(const char* key, Number number)
        : name(key) {
        // Floating-point values get six decimals, so 0.45 becomes 0.450000. Everything else goes
        // through int: a flag becomes 1 or 0, an enum value its number, and a value beyond the
        // range of int would not survive.
        value = std::is_floating_point_v<Number> ? std::to_string(static_cast<double>(number))
                                                 : std::to_string(static_cast<int>(number));
    }

    std::string name;
    std::string value;
};

/// Sets attributes of an element, and returns it.
TiXmlElement& set(TiXmlElement& element, const std::vector<Attribute>& attributes) {
    // SetAttribute overwrites an attribute that the element already has, so a second call can
    // refine what the first one wrote.
    for (const Attribute& attribute : attributes) element.SetAttribute(attribute.name, attribute.value);
    return element;
}

/// Appends a child, and returns it.
TiXmlElement& add(TiXmlElement& parent, const std::string& name, const std::vector<Attribute>& attributes = {}) {
    // InsertEndChild stores a copy of the element that it is given, so the attributes must go on
    // the returned copy and not on the temporary. The parent owns that copy, and the reference is
    // good for as long as the parent lives.
    return set(*parent.InsertEndChild(TiXmlElement(name))->ToElement(), attributes);
}

// The root and everything added to it die when this returns, so a fill function must not keep
// references to its elements. As a plain function pointer, it cannot carry captured state either.
void writeTable(const std::string& name, void (*fill)(TiXmlElement&)) {
    TiXmlElement root("root");
    fill(root);
    writeXml("config/" + name + ".xml", root);
}

// The numbers of these three enums are written to the tables, so inserting or reordering a value
// changes the output. Formation starts at 1.
enum class Formation { March = 1, Battle, Column, HorseMarch, HorseBattle, HorseColumn, Single };
enum class Ammo { None, Arrow, Stone };
enum class UnitKind { Troop, SmallBuilding, LargeBuilding, City };

// These counts serve both as a unit's memberNum and as the number of slots in its formations, so
// that every member has a slot. Each must be divisible by the widths used in fillFormations,
// because addFormation finds the depth by integer division.
constexpr int kSoldiersOnFoot = 12;
constexpr int kSoldiersOnHorse = 6;

/// Ranks of `width`, the front one at the greatest y.
void addFormation(TiXmlElement& root, Formation id, int soldiers, int width) {
    TiXmlElement& formation = add(root, "formation", {{"id", id}, {"max", soldiers}});
    // Slots are centred on the origin. Twelve soldiers in ranks of 3 stand 4 deep: index 0 gets x
    // = 0 - 1 = -1 and y = 1.5, and index 11, in rank 3, gets x = 1 and y = 1.5 - 3 = -1.5.
    const int depth = soldiers / width;
    for (int i = 0; i < soldiers; ++i) {
        const int rank = i / width;
        add(formation, "slot", {{"index", i}, {"x", i % width - (width - 1) / 2.0}, {"y", (depth - 1) / 2.0 - rank}});
    }
}

void fillFormations(TiXmlElement& root) {
    addFormation(root, Formation::March, kSoldiersOnFoot, 3);
    addFormation(root, Formation::Battle, kSoldiersOnFoot, 4);
    addFormation(root, Formation::Column, kSoldiersOnFoot, 2);
    addFormation(root, Formation::HorseMarch, kSoldiersOnHorse, 2);
    addFormation(root, Formation::HorseBattle, kSoldiersOnHorse, 3);
    addFormation(root, Formation::HorseColumn, kSoldiersOnHorse, 1);
    addFormation(root, Formation::Single, 1, 1);
}

// Writes what troops and buildings have in common and returns the element, so that the caller can
// add the rest. Anything with ammo, stones included, counts as ranged and gets the bow's sound.
TiXmlElement& addUnit(TiXmlElement& root, Arms arms, Ammo ammo, int pauseMilliseconds) {
    return add(root, "unit",
               {{"type", arms},
                {"rangedTroop", ammo != Ammo::None},
                {"ammotype", ammo},
                {"attactSpeed", pauseMilliseconds},
                {"ammoSpeed", 420},
                {"coefficient", 0.45},
                {"VAttact", ammo == Ammo::None ? Sound::Clash : Sound::Bow}});
}

// Horse and foot differ in number, spacing and formations. The three formation attributes must
// name ids that fillFormations writes for the same number of soldiers.
void addTroop(TiXmlElement& root, Arms arms, Ammo ammo) {
    const bool rides = arms == Arms::Horse;
    set(addUnit(root, arms, ammo, 250), {{"chartletID", arms},
                                         {"memberNum", rides ? kSoldiersOnHorse : kSoldiersOnFoot},
                                         {"space", rides ? 36 : 25},
                                         {"formation", rides ? Formation::HorseMarch : Formation::March},
                                         {"zformation", rides ? Formation::HorseBattle : Formation::Battle},
                                         {"sformation", rides ? Formation::HorseColumn : Formation::Column},
                                         {"fireTime", 6},  // In sixteenths of a second: when the string is let go.
                                         {"VDie", Sound::Fall},
                                         {"VMove", Sound::March}});
}

// A building is a unit of one member, and its one formation has a single slot at 0, 0. It
// therefore looks the same whichever of the three formation attributes is read.
void addBuilding(TiXmlElement& root, Arms arms, UnitKind kind) {
    set(addUnit(root, arms, Ammo::Stone, 1000), {{"isBuilding", kind},
                                                 {"memberNum", 1},
                                                 {"space", 1},
                                                 {"formation", Formation::Single},
                                                 {"zformation", Formation::Single},
                                                 {"sformation", Formation::Single},
                                                 {"fireTime", 0}});
}

void fillUnits(TiXmlElement& root) {
    addTroop(root, Arms::Foot, Ammo::None);
    addTroop(root, Arms::Horse, Ammo::None);
    addTroop(root, Arms::Archers, Ammo::Arrow);
    addBuilding(root, Arms::Stronghold, UnitKind::SmallBuilding);
    addBuilding(root, Arms::Gate, UnitKind::LargeBuilding);
    addBuilding(root, Arms::City, UnitKind::City);
}

// Ties the generals in fillMonsters to the one row of fillPrologues. Both sides use this constant,
// so they cannot drift apart.
constexpr int kGeneralsVoices = 1;

void fillMonsters(TiXmlElement& root) {
    TiXmlElement& sheet = add(root, "sheet");
    for (const Army& army : kArmies) {
        for (const General& general : army) {
            // The id is part of the element's name, so it has to be unique among the generals of
            // both armies and the fortifications. The letter in front is needed because an XML
            // name may not begin with a digit.
            add(sheet, "m" + std::to_string(general.id),
                {{"szName", general.name},
                 {"nHeadId", general.id},
                 {"nArmType", general.arms},
                 {"nActiveSkillID", general.skill},
                 {"nGeneralSign", kGeneralsVoices}});
        }
    }
    // Fortifications have no head, skill or voice, so those attributes are left out instead of
    // being written as 0.
    for (const Fortification& unit : {kStronghold, kGate, kCity}) {
        add(sheet, "m" + std::to_string(unit.id), {{"szName", unit.name}, {"nArmType", unit.arms}});
    }
}

void fillSkills(TiXmlElement& root) {
    TiXmlElement& sheet = add(root, "sheet");
    for (const MainSkill& skill : kSkills) {
        add(sheet, "s" + std::to_string(static_cast<int>(skill.id)),
            {{"szSkillName", skill.name}, {"szDescribe", skill.description}, {"nSkillFirstID", skill.id}});
    }
}

// Unlike the skill table, the rows here share one element name and are told apart by their ID
// attribute.
void fillEffectNumbers(TiXmlElement& root) {
    constexpr int kOverTroops = 1;
    constexpr int kUnderTroops = 2;
    constexpr int kOnEachTarget = 1;
    TiXmlElement& sheet = add(root, "sheet");
    for (const MainSkill& skill : kSkills) {
        // A skill goes under the troops only if it both helps and lasts. One that helps but is
        // over at once is drawn over them, as is one that harms.
        add(sheet, "effect",
            {{"ID", skill.id},
             {"TypeNum", skill.helps && skill.lasts ? kUnderTroops : kOverTroops},
             {"nSkillEffectType", kOnEachTarget},
             {"voice", Sound::Skill},
             {"speed", 12}});
    }
}

void fillSounds(TiXmlElement& root) {
    // Chance and volume are double parameters, so a plain 1 is written as 1.000000, while the rate
    // stays a whole number.
    const auto addSound = [&](Sound sound, int mostPerSecond, double chance, double volume) {
        add(root, "sound",
            {{"id", sound}, {"url", fileOf(sound)}, {"spacing", mostPerSecond}, {"random", chance}, {"vol", volume}});
    };
    addSound(Sound::Clash, 3, 0.2, 0.5);
    addSound(Sound::Bow, 2, 0.2, 0.5);
    addSound(Sound::Fall, 2, 0.8, 0.7);
    addSound(Sound::March, 1, 0.3, 0.5);
    addSound(Sound::Skill, 2, 1, 1);
    addSound(Sound::Capture, 1, 1, 1);
}

void fillPrologues(TiXmlElement& root) {
    add(root, "prologue",
        {{"baseid", kGeneralsVoices},
         {"start", Voice::Start},
         {"skill", Voice::Skill},
         {"die", Voice::Die},
         {"win", Voice::Win}});
}

/// No troop stands on this map's wall, so it has no pieces.
void fillWalls(TiXmlElement& root) {
    add(root, "wall", {{"id", kMapId}});
}

}  // namespace

// Each table is built on its own, so the order of these calls does not matter. The first argument
// becomes the file name exactly as spelled here.
void writeConfigTables() {
    writeTable("unitConfig", fillUnits);
    writeTable("formation", fillFormations);
    writeTable("EffectNum", fillEffectNumbers);
    writeTable("BaseMonster", fillMonsters);
    writeTable("skill", fillSkills);
    writeTable("voiceConfig", fillSounds);
    writeTable("wall", fillWalls);
    writeTable("prelogue", fillPrologues);
}

}  // namespace sample
