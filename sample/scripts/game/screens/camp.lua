-- Shows the stage and both armies. From here the player attacks, or watches a recorded battle.

local generals = require "game.generals"
local server = require "game.server"
local stage = require "game.stage" -- Came with the script update.
local ui = require "game.ui"

local RECORD_FILE = "File/battle_0.xml"

local function addArmy(panel, y, side, caption)
    ui.label(panel, -110, y + 72, caption, 22):setAnchorPoint(Point(0, 0.5))
    for index, id in ipairs(stage.armies[side]) do
        local general, x = generals.get(id), index * 120 - 184
        ui.picture(panel, x, y, general.portrait, 88)
        ui.outline(panel, x, y, 88, 88, ui.SIDE_COLORS[side], 3)
        ui.label(panel, x, y - 62, general.name, 19, ui.MUTED)
    end
end

local function attack(scene, onRefusal)
    local fields = {nFightSceneId = stage.id, i64FightGeneralID = {}}
    for index, id in ipairs(stage.armies[1]) do
        fields.i64FightGeneralID[index] = {i64Value = tostring(id)} -- 64-bit numbers travel as text.
    end
    -- The combat-readiness reply comes in the same bundle. Its bytes stay in the library, for the battle layer.
    server.send(scene, server.ATTACK, fields, function(answer)
        if answer.nErrorCode_tip == 0 then return ui.show("battle") end
        ui.complain(scene, "No attack", "The server refuses this stage.", "Back", onRefusal)
    end)
end

return function(scene)
    local panel = ui.page(scene, stage.name, 1020, 500)
    ui.picture(panel, -310, 50, stage.preview, 320)
    ui.outline(panel, -310, 50, 320, 320, ui.SLATE, 3)
    addArmy(panel, 128, 1, "The army of " .. LuaCppGlobal:getInstance():getPlayerName())
    addArmy(panel, -44, 2, "The defenders")

    local attackButton, replayButton
    local function setEnabled(enabled)
        attackButton:setEnabled(enabled)
        replayButton:setEnabled(enabled)
    end
    attackButton = ui.button(panel, -130, -184, "Attack", function()
        setEnabled(false)
        attack(scene, function() setEnabled(true) end)
    end)
    replayButton = ui.button(panel, 130, -184, "Watch a replay", function() ui.show("battle", RECORD_FILE) end,
                             {color = ui.SLATE})
end
