/*
 * Serialises a battle into the files that the simulation reads and supplies two small hand-made
 * battles. `Battle::files` gathers the bytes of the tables, the map and the input and passes the
 * orders through as text. `duel` builds on `openField`, adding one general a side.
 */
#include "battle-builder/Battle.h"

namespace builder {

Bytes Input::bytes() const {
    ByteWriter out;
    out.put(playerID, sceneID, type, checkFrame);
    // The counts of both sides come before the camp and generals of either, so the sides are
    // walked twice.
    for (const Army& army : sides) out.put(static_cast<int32_t>(army.generals.size()));
    for (const Army& army : sides) {
        out.put(army.camp.dwCityTroops, army.camp.dwCityDefence, army.camp.dwGateTroops, army.camp.dwCityArmsType);
        for (const General& general : army.generals) {
            out.put(general.npc, general.monster, general.armsType, general.troops, general.maxTroops, general.defence,
                    general.attack, general.skillLevels, general.startLine, general.quality, general.powerPoints);
        }
    }
    // Other fight types write nothing here, not even a zero count, so operations set on them are
    // dropped.
    if (type == FightType::AutomaticReplay || type == FightType::Replay) {
        out.list(operations, [&](const stOperatManage& operation) {
            out.put(operation.btKind, operation.btArgument, operation.nFrame, operation.nValue);
        });
    }
    return out.bytes;
}

BattleFiles Battle::files() const {
    // Without scenes the map goes under the map id that a default `Scene` has.
    const int32_t mapID = tables.scenes.empty() ? Scene().mapID : tables.scenes.front().mapID;
    return {.tables = tables.files(), .maps = {{mapID, map.bytes()}}, .input = input.bytes(), .orders = orders};
}

Battle openField() {
    Battle battle;
    battle.tables.monsters = {{.id = 1},
                              {.id = kMainCityMonster},
                              {.id = kGateMonster},
                              {.id = kStrongholdMonster, .troops = 500, .attack = 20, .attackRange = 200}};
    battle.tables.scenes = {Scene()};
    battle.tables.maps = {MapInfo()};
    // The plain comes first, since filling would overwrite the two cities.
    battle.map.fill({1, 1}, {40, 40}, Terrain::Plain);
    battle.map.set({2, 20}, Terrain::PlayerCity);
    battle.map.set({39, 20}, Terrain::EnemyCity);
    battle.map.addLine(1, {{10, 20}, {30, 20}});
    battle.map.addLine(2, {{30, 20}, {10, 20}});
    battle.map.picturePath = "map/field.jpg";
    return battle;
}

Battle duel() {
    Battle battle = openField();
    battle.input.sides[kPlayerSide].generals = {{.monster = 1, .attack = 300, .startLine = 1}};
    battle.input.sides[kEnemySide].generals = {{.monster = 1, .startLine = 2}};
    return battle;
}

}  // namespace builder
