/*
 * Builds the units of a battle from the input, the tables and the map, and puts them where they
 * start. InitGeneralData runs the steps in a fixed order: the terrain is scanned for cities, the
 * generals of both sides are made, far wars lines are dealt out, buildings are made, and last the
 * waiting guards and rescuers get their places. Each unit is created by addUnit, then given its
 * attributes, and enlisted once these are complete.
 */
#include <algorithm>

#include "fight/driver/CSupFightManager.h"
#include "fight/general/CGeneralObj.h"
#include "fight/general/Lines.h"
#include "fight/map/CAStar.h"

namespace {

/// The first unit of each side takes the id after these.
constexpr std::array<int32_t, kSideCount> kIDBases{0, 20};

// Floors that learnSkills applies to the table values: a cool time of 0 becomes 2, and a start
// count of 0 becomes 1.
constexpr int32_t kMinCoolTime = 2;
constexpr int32_t kMinStartCount = 1;

/// In the far wars the first to pass takes this line of its side, and each later one the line two below.
constexpr std::array<int32_t, kSideCount> kFarWarsFrontLines{9, 10};

/// A kind of fixed unit.
struct Building {
    int32_t monsterID;
    uint8_t armsType;
    TreeKind tree;
};

constexpr Building kMainCity{kMainCityMonster, kArmsMainCity, TreeKind::MainCity};
constexpr Building kGate{kGateMonster, kArmsGate, TreeKind::Gate};
constexpr Building kStronghold{kStrongholdMonster, kArmsStronghold, TreeKind::Stronghold};

// Null means that the cell carries no building. GetBothCityPoint compares the result with the
// address of kMainCity, so both kinds of city must return that very object.
const Building* buildingOn(Terrain terrain) {
    switch (terrain) {
    case Terrain::PlayerCity:
    case Terrain::EnemyCity: return &kMainCity;
    case Terrain::EnemyGate:
    case Terrain::EnemySideGate: return &kGate;
    case Terrain::PlayerStronghold:
    case Terrain::EnemyStronghold: return &kStronghold;
    default: return nullptr;
    }
}

// The levels in arrSkill must be set before the call, for each skill is learnt at the level of its
// slot.
void learnSkills(CGeneralObj& unit, const stOtherMonsterDataLoaderBase& monster) {
    for (size_t i = 0; i < unit.arrSkill.size(); ++i) {
        unit.arrSkill[i].nSkillID = monster.arrSkillID[i];
        unit.AddGeneralSkill(monster.arrSkillID[i], unit.arrSkill[i].nLevel);
    }
    if (const stOtherMagicDataUse* skill = unit.mainSkill()) unit.stBaseAttr.nSkillDistance = skill->nRange;
    for (stGeneralSkill& slot : std::span(unit.arrSkill).subspan(1)) {
        if (const stOtherMagicDataUse* skill = unit.oMagicManage.FindSkillByID(slot.nSkillID)) {
            slot.nCoolTime = super_safe_max(skill->nCoolTime, kMinCoolTime);
            slot.nStartCount = super_safe_max(skill->nStartCount, kMinStartCount);
            slot.nTriggerKind = skill->nTriggerKind;
        }
    }
}

void setUpGeneral(CGeneralObj& unit, const stToFightSvrSup& general, const stOtherOrvaneFightSceneUse& scene) {
    unit.nMonsterID = general.dwMonsterID;
    unit.nNpcID = general.btNpcID;
    unit.btArmsType = general.btArmsType;
    unit.btQuality = general.btQuality;
    // This assignment resets the attributes it does not name, so speed, ranges and skill distance
    // have to be filled in after it. Power points are capped at the cost, so a general can start
    // with enough for one use but not with more.
    unit.stBaseAttr = {.nMaxTroops = super_safe_max(general.dwMaxTroops, 1),
                       .nTroops = general.dwTroops,
                       .nDefence = general.dwDefence,
                       .nAttack = general.dwAttack,
                       .nPowerPoint = super_safe_min(general.dwPowerPoint, kMaxPowerPoints),
                       .nPowerCost = kMaxPowerPoints};
    for (size_t i = 0; i < unit.arrSkill.size(); ++i) unit.arrSkill[i].nLevel = general.btSkillLevel[i];

    unit.GetMyCityPoint(unit.btSide);
    unit.CreatRootNode(TreeKind::General, &scene, unit.btSide);
    unit.GetStartMoveLine(general.btStartLine, true);

    if (const stOtherMonsterDataLoaderBase* monster = CNewFightDataManage::MonsterDataFindByID(unit.nMonsterID)) {
        unit.btMilitaryType = GetMilitaryType(unit.btArmsType);
        unit.nWalkPriority = monster->nWalkOrder;
        unit.nAttackInterval = monster->nAttackFrames;
        unit.stBaseAttr.nSpeed = monster->nMoveSpeed;
        unit.stBaseAttr.nAttackRange = monster->nAttackDistance;
        unit.stBaseAttr.nViewRange = monster->nViewDistance;
        learnSkills(unit, *monster);
    }
    unit.DoChangeAttribute();
}

/// The strength of a stronghold's guards at a level.
void GetGeneralBaseProperty(CGeneralObj& unit, const stOtherMonsterDataLoaderBase& monster, int32_t level) {
    // The growth is divided as a double, so that fractions add up over the levels before the sum
    // is cut: with base 100, level 5 and a growth of half of kRatingUnit, 100 + 2.5 gives 102.
    const auto grown = [&](int32_t base, int32_t growth) {
        return truncToInt(base + level * (growth / double{kRatingUnit}));
    };
    unit.stBaseAttr.nTroops = grown(monster.nBaseTroops, monster.nTroopsGrowth);
    unit.stBaseAttr.nAttack = grown(monster.nBaseAttack, monster.nAttackGrowth);
    unit.stBaseAttr.nDefence = grown(monster.nBaseDefence, monster.nDefenceGrowth);
}

void fortifyFromTables(CGeneralObj& unit, const stOtherOrvaneFightSceneUse& scene) {
    const stOtherMonsterDataLoaderBase* monster = CNewFightDataManage::MonsterDataFindByID(unit.nMonsterID);
    if (!monster) return;
    unit.stBaseAttr.nAttackRange = super_safe_max(0, monster->nAttackDistance);
    unit.stBaseAttr.nViewRange = monster->nViewDistance;
    unit.stBaseAttr.nDefence = monster->nBaseDefence;
    unit.nAttackInterval = monster->nAttackFrames;
    // Named in the record, but never learnt: its level is 0.
    unit.arrSkill[kMainSkillSlot].nSkillID = monster->arrSkillID[kMainSkillSlot];

    if (unit.CheckMonsterIsGate()) unit.stBaseAttr.nTroops = scene.nGateTroops;
    if (unit.CheckIsMainCity()) unit.stBaseAttr.nTroops = scene.nCityTroops;
    // Also replaces the defence set above and adds an attack, which gates and cities do not get
    // here.
    if (unit.CheckMonsterIsStronghold()) GetGeneralBaseProperty(unit, *monster, scene.nGuardLevel);
}

// Runs after fortifyFromTables and overwrites only what the camp gives: with 5000 city troops in
// the scene, a camp value of 3000 leaves 3000 and a 0 leaves 5000.
void fortifyFromCamp(CGeneralObj& unit, const stSupGeneralCampData& camp) {
    if (unit.CheckMonsterIsGate() && camp.dwGateTroops != 0) unit.stBaseAttr.nTroops = camp.dwGateTroops;
    if (!unit.CheckIsMainCity()) return;
    if (camp.dwCityTroops != 0) unit.stBaseAttr.nTroops = camp.dwCityTroops;
    if (camp.dwCityDefence != 0) unit.stBaseAttr.nDefence = camp.dwCityDefence;

    // The arms type may make a troop of the city, and some skills write a record for every pair of troops. No sound map
    // has more units than the record's one-byte ids can name, and the cities beyond those stay cities.
    if (camp.dwCityArmsType != 0 && unit.nGeneralID <= UINT8_MAX) {
        unit.btArmsType = static_cast<uint8_t>(camp.dwCityArmsType);
    }
}

/// Puts a general on the first cell of a road, to stay there. False when it could not be placed.
bool postOnRoad(CGeneralObj& general, int32_t line) {
    const stRoadsStrongHold* road = general.map().findRoad(line);
    if (!road) return false;
    general.nLineID = line;
    if (road->listCell.empty()) return false;
    general.GetSpecialLine(road->listCell.front());
    return true;
}

/// A melee guard walks the guards' line from its first cell to its last, and stays there.
void guardTheLine(CGeneralObj& guard) {
    const CSupFightMap& map = guard.map();
    const stRoadsStrongHold* road = map.findRoad(kGateGuardLine);
    if (!road || road->listCell.empty()) return;
    const int32_t start = road->listCell.front();
    if (!CAStar::FindPathByIndex(map.AnalysisMapIndex(start), map.AnalysisMapIndex(road->listCell.back()), map,
                                 guard.vecPath))
        return;
    guard.nHelpDefenseState = HelpDefense::GuardingLine;
    guard.GetSpecialLine(start);
}

bool ArmTypeCmpByRule(const CGeneralObj* a, const CGeneralObj* b) {
    return a->nWalkPriority < b->nWalkPriority;
}

}  // namespace

void CSupFightManager::InitGeneralData(const stSendFightDataMsg& input, stReturnData& results) {
    const stOtherOrvaneFightSceneUse* scene = CNewFightDataManage::FightSceneFindByID(input.dwSceneID);
    CSupFightMap* map = scene ? MapHashFindByID(scene->nMapID) : nullptr;
    if (!map) return;
    // Comes before any unit is made: it stores the cities' cells, and its terrain scan prepares
    // the sites that SpecialInitGeneralData walks.
    GetBothCityPoint(*map);

    std::array<int32_t, kSideCount> lastID = kIDBases;
    for (const int side : kSidesInTurnOrder) {
        auto entry = results.stHarm.arrSide[side].arrGeneral.begin();
        for (const stToFightSvrSup& general : input.arrSide[side].arrGeneral) {
            // An empty slot uses up neither an id nor a result entry: monster ids 0, 7, 0, 9 on
            // the player's side give the units 1 and 2 and fill the first two entries.
            if (general.dwMonsterID == 0) continue;
            CGeneralObj& unit = addUnit(side, ++lastID[side], *map);
            setUpGeneral(unit, general, *scene);
            enlist(unit);
            entry->nGeneralNum = unit.nGeneralID;
            entry->nGeneralBaseID = unit.nMonsterID;
            entry->nQuality = unit.btQuality;
            ++entry;
        }
    }
    // Done before the buildings are made, so that only generals take marching lines.
    if (nFightType == FightType::FarWars) FarWarsAllocationMoveLine();
    SpecialInitGeneralData(input, *map, *scene, lastID);
    InitGuardMonsterMoveLine(*map);
    InitRescueStrongholdMoveLine();
}

CGeneralObj& CSupFightManager::addUnit(int side, int32_t id, CSupFightMap& map) {
    // units_ holds the units by pointer, so the returned reference stays good as more are added.
    // The size passed is the count before this unit, 0 for the first.
    CGeneralObj& unit = *units_.emplace_back(CGeneralObj::CreatGeneralObj(*this, map, units_.size()));
    unit.nGeneralID = id;
    unit.btSide = static_cast<uint8_t>(side);
    unit.nFightSceneID = progress_.sceneID;
    unit.ChangeLifeState(emLifeState::Alive);
    return unit;
}

void CSupFightManager::SpecialInitGeneralData(const stSendFightDataMsg& input, CSupFightMap& map,
                                              const stOtherOrvaneFightSceneUse& scene,
                                              std::array<int32_t, kSideCount>& lastID) {
    for (const stMonsterInfo& site : map.listSpecial) {
        const Building* building = buildingOn(site.nKind);
        if (!building) continue;

        // Buildings go on counting after the generals: with three generals on the player's side
        // its first building gets id 4, and with two on the enemy's side that side's first gets
        // 23.
        CGeneralObj& unit = addUnit(site.nSide, ++lastID[site.nSide], map);
        unit.bFixed = true;
        unit.nMonsterID = building->monsterID;
        unit.btArmsType = building->armsType;
        if (unit.CheckMonsterIsStronghold()) {
            ++sideData(site.nSide).nStrongholdCount;
            unit.nLineID = site.nValue;
        }
        fortifyFromTables(unit, scene);
        fortifyFromCamp(unit, input.arrSide[site.nSide].stCamp);
        // Taken after both fortify calls, so that it follows the final troops; with 0 troops the
        // maximum is still 1.
        unit.stBaseAttr.nMaxTroops = super_safe_max(unit.stBaseAttr.nTroops, 1);
        // Worked out only now, since the camp may have changed the city's arms type. The tree
        // stays that of the building.
        unit.btMilitaryType = GetMilitaryType(unit.btArmsType);
        unit.CreatRootNode(building->tree, &scene, site.nSide);
        unit.GetSpecialLine(site.nCellIndex);
        unit.DoChangeAttribute();
        enlist(unit);
    }
}

/// Of several cells of one kind, the last counts.
void CSupFightManager::GetBothCityPoint(CSupFightMap& map) {
    map.scanTerrain();
    for (const stMonsterInfo& site : map.listSpecial) {
        if (site.nKind == Terrain::PlayerSidePosition || site.nKind == Terrain::EnemySidePosition) {
            sideData(site.nSide).nSidePosCell = site.nCellIndex;
        } else if (buildingOn(site.nKind) == &kMainCity) {
            // One cell serves both sides: it is the city of its own side and the enemy city of the
            // other.
            sideData(site.nSide).nCityCell = site.nCellIndex;
            sideData(site.nSide == kPlayerSide ? kEnemySide : kPlayerSide).nEnemyCityCell = site.nCellIndex;
        }
    }
}

void CSupFightManager::FarWarsAllocationMoveLine() {
    for (const int side : kSidesInTurnOrder) {
        std::vector<CGeneralObj*> marchingOrder(generals(side).begin(), generals(side).end());
        // A stable sort keeps generals of equal priority in roster order. An unstable one could
        // order them differently with another standard library, and a verification run would then
        // part from the client's battle.
        std::ranges::stable_sort(marchingOrder, ArmTypeCmpByRule);
        int32_t line = kFarWarsFrontLines[side];
        for (CGeneralObj* general : marchingOrder) {
            // The step of two keeps the player on odd lines and the enemy on even ones: 9, 7, 5
            // against 10, 8, 6.
            general->GetStartMoveLine(line, false);
            line -= 2;
        }
    }
}

/// On a map without guard posts no guard is placed, not even a stronghold's garrison.
void CSupFightManager::InitGuardMonsterMoveLine(const CSupFightMap& map) {
    if (map.vecGateGuard.empty()) return;
    size_t archers = 0;
    for (const auto& [line, guard] : listGuardWait) {
        if (line != kGateGuardLine) {
            guard->bGarrisonStronghold = postOnRoad(*guard, line);
            continue;
        }
        guard->nLineID = line;
        if (guard->btMilitaryType == MilitaryType::Archers) {
            // Posts are dealt out in turn, and only archers count: with two posts, three archers
            // get the first, the second and the first again.
            const stGateGuard& post = map.vecGateGuard[archers++ % map.vecGateGuard.size()];
            guard->InitGuardSpecialLine(post.nCellIndex, post.nValue);
        } else if (guard->btMilitaryType != MilitaryType::None && guard->btMilitaryType != MilitaryType::Building) {
            guardTheLine(*guard);
        }
    }
    listGuardWait.clear();
}

void CSupFightManager::InitRescueStrongholdMoveLine() {
    // A line without a road, or whose road has no cells, leaves bRescueStronghold false.
    for (const auto& [line, rescuer] : listRescueWait) rescuer->bRescueStronghold = postOnRoad(*rescuer, line);
}
