-- A battle: live from the last combat-readiness reply, or replayed from a record file.

local hud = require "game.battle.hud"
local presentSkill = require "game.battle.skills"
local server = require "game.server"
local stage = require "game.stage"
local ui = require "game.ui"

local FOUGHT_TO_THE_END = 1

local function leave(screen, ...)
    Audio:getInstance():stopBackgroundMusic()
    ui.show(screen, ...)
end

local function backToCamp()
    leave("camp")
end

return function(scene, recordFile)
    local headsUp = FightingLuaMenuLayer:create()
    local battle = FightingLayer:createFightingLayer(stage.map, stage.frames, nil, headsUp, recordFile)
    scene:addChild(battle)
    SkillBaseAction:registerLoadSkillScriptHandler(presentSkill)
    if LuaCppGlobal:getInstance():getSoundSwitch() then
        Audio:getInstance():playBackgroundMusic("music/battle.mp3", true)
    end

    -- The heads-up layer takes one function for each event; `on` lets several parts of the display listen.
    local listeners = {}
    local function on(event, listener)
        if not listeners[event] then
            listeners[event] = {}
            headsUp:registerFightScriptHandler(function(...)
                for _, each in ipairs(listeners[event]) do each(...) end
            end, FightingLuaMenuLayer[event .. "_Func"])
        end
        table.insert(listeners[event], listener)
    end
    hud{layer = headsUp, battle = battle, on = on, live = not recordFile, leave = backToCamp}

    on("loadMapFaild", function()
        ui.complain(scene, "No battle", "The map cannot be loaded.", "Back to camp", backToCamp)
    end)
    on("setFightOver", function(sides)
        if recordFile then
            return ui.dialog(scene, "The end", "That was the recorded battle.", {{"Back to camp", backToCamp}})
        end
        local report = {btFinishType = FOUGHT_TO_THE_END, dataList = headsUp:getFightOperateData()}
        server.send(scene, server.END_BATTLE, report, function(outcome) leave("result", outcome, sides) end)
    end)
end
