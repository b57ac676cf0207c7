/*
 * Prepares a small game with one map, its tables and a replay, and lets tests watch a battle
 * through Lua. The constructor writes the files and runs a script that defines the watching
 * functions. After that, load opens a replay and waits for the countdown, and start also begins
 * the fight with an empty record of events.
 */
#include "BattleTest.h"

#include <lua.hpp>

#include "Maps.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptHost.h"
#include "support/BattleTables.h"

namespace {

// Records each event of the menu layer, with handlers in place before the fighting layer is
// created so that early events are caught. Calling heard returns the wanted ids in order and
// forgets all the others too. Numbers are rounded to two decimals, 2.346 to 2.35, and tables
// without a list part are sorted because pairs has no fixed order. A test can react to an event by
// setting a function in on.
constexpr char kWatcher[] = R"(
    local function describe(value)
        if type(value) == 'number' then return ('%.9g'):format(math.floor(value * 100 + 0.5) / 100) end
        if type(value) ~= 'table' then return tostring(value) end
        local parts = {}
        for key, field in pairs(value) do
            parts[#parts + 1] = (type(key) == 'string' and key .. '=' or '') .. describe(field)
        end
        if #value == 0 then table.sort(parts) end
        return '{' .. table.concat(parts, ',') .. '}'
    end

    local events = {}
    function heard(...)
        local wanted, lines = {}, {}
        for _, id in ipairs{...} do wanted[id] = true end
        for _, event in ipairs(events) do
            if wanted[event.id] then lines[#lines + 1] = event.id .. '(' .. describe(event.values):sub(2, -2) .. ')' end
        end
        events = {}
        return table.concat(lines, ' ')
    end

    on = {}
    scene = Scene:create()
    Director:getInstance():runScene(scene)

    local tablesRead = false
    function open(path)
        if not tablesRead then reloadBattleTables() end
        tablesRead = true
        events, count, last = {}, {}, {}
        hud = FightingLuaMenuLayer:create()
        for id = 0, 20 do
            count[id] = 0
            hud:registerFightScriptHandler(function(...)
                count[id], last[id] = count[id] + 1, {...}
                events[#events + 1] = {id = id, values = last[id]}
                if on[id] then on[id](...) end
            end, id)
        end
        layer = FightingLayer:createFightingLayer(12, 300, nil, hud, path)
        scene:addChild(layer)
    end
)";

}  // namespace

BattleTest::BattleTest(const support::GameOptions& options) : game(options) {
    game.write("config/unitConfig.xml", support::kUnitTable);
    game.write("map/12.svrmap", support::mapFile(support::testMap()));
    game.write("map/field.jpg", support::plainJpeg(kBattlePictureSide, kGround));
    game.writePng(kBlankPicture, 1, 1, {0, 0, 0, 0});
    // Has to be registered before a replay is opened, since the first call of open uses it.
    lua_register(engine::ScriptHost::getInstance()->state(), "reloadBattleTables", [](lua_State*) {
        support::reloadBattleTables();
        return 0;
    });
    game.run(kWatcher);
    // One frame lets the scene that the script has just started become the running one.
    game.step();
}

void BattleTest::awaitCountdown() {
    // Event 1 marks the countdown. A failed assertion leaves only this function, so its callers
    // carry on.
    ASSERT_TRUE(game.stepUntil("count[1] > 0"));
}

void BattleTest::load(const support::Replay& replay) {
    game.write("replay.xml", replay.text());
    game.run("open('replay.xml')");
    awaitCountdown();
}

void BattleTest::start(const support::Replay& replay) {
    load(replay);
    // The call of heard discards what loading and starting have recorded, so a test reads only
    // what follows.
    game.run("layer:startUpdateFight(); heard()");
}

// Returns the first fighting layer directly under the running scene, or null if there is none. The
// scene keeps ownership.
FightingLayer* BattleTest::layer() {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* found = dynamic_cast<FightingLayer*>(child)) return found;
    }
    return nullptr;
}
