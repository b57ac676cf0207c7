-- The heads-up display. Its parts share one `view`:
--   layer, battle   the heads-up layer and the battle layer
--   on              on(event, function) listens to a heads-up event
--   live            false in a replay, which takes no orders
--   leave           gives the battle up
--   running         set here: true from the end of the countdown until the battle is decided

local addCards = require "game.battle.cards"
local addMiniMap = require "game.battle.minimap"
local ui = require "game.ui"

local FRAMES_PER_SECOND = 2
local TOP_SPEED = 3
local COUNTDOWN = {"3", "2", "1", "Charge!"}
local COUNTDOWN_STEP = 0.6

local function addClock(view)
    local clock = ui.label(ui.panel(view.layer, ui.WIDTH / 2, 682, 130, 44), 0, 0, "", 28)
    local allFrames
    view.on("setTime", function(framesLeft)
        allFrames = allFrames or framesLeft
        -- A record does not say how long it is, so a replay counts up.
        local seconds = math.ceil((view.live and framesLeft or allFrames - framesLeft) / FRAMES_PER_SECOND)
        clock:setString(("%d:%02d"):format(seconds / 60, seconds % 60))
    end)
end

-- Returns a function that enables or disables the controls.
local function addControls(view)
    local battle, buttons = view.battle, {}
    local function add(caption, onTap)
        local button, label
        button, label = ui.button(view.layer, 76 + #buttons * 130, 682, caption, function() onTap(label) end,
                                  {width = 120, height = 44, color = ui.SLATE})
        table.insert(buttons, button)
    end

    add("Pause", function()
        battle:pauseFightByMenu(true)
        ui.dialog(battle:getPauseNode(), "Paused", "In battle, drag to look around and scroll to zoom.",
                  {{"Resume", function() battle:resumeFightByMenu(true) end}, {"Back to camp", view.leave}})
    end)
    local speed = 1
    add("Speed 1", function(label)
        speed = speed % TOP_SPEED + 1
        battle:setRunSpeed(speed)
        label:setString("Speed " .. speed)
    end)
    if view.live then
        local automatic = false
        add("Auto off", function(label)
            automatic = not automatic
            battle:setAutoUseSkill(automatic)
            label:setString(automatic and "Auto on" or "Auto off")
        end)
    end

    return function(enabled)
        for _, button in ipairs(buttons) do button:setEnabled(enabled) end
    end
end

local function countDown(parent, onDone)
    local label = ui.label(parent, ui.WIDTH / 2, 580, "", 96, ui.GOLD)
    local steps = {}
    for _, text in ipairs(COUNTDOWN) do
        table.insert(steps, Call:create(function() label:setString(text) end))
        table.insert(steps, Delay:create(COUNTDOWN_STEP))
    end
    table.insert(steps, Call:create(onDone))
    table.insert(steps, RemoveSelf:create())
    label:runAction(Sequence:create(steps))
end

-- While one of the player's skills plays, the battle layer lifts its troops above this layer.
local function addSpotlight(view)
    local shade = ui.shade(view.layer)
    shade:setVisible(false)
    view.on("setSkillMaskLayerArea", function() shade:setVisible(true) end)
    view.on("cleanSkillMaskLayer", function() shade:setVisible(false) end)
end

return function(view)
    addSpotlight(view)
    addClock(view)
    addMiniMap(view)
    addCards(view)
    local enableControls = addControls(view)
    enableControls(false) -- A speed that is set before the start would count twice.

    local curtain = ui.panel(view.layer, ui.WIDTH / 2, ui.HEIGHT / 2, ui.WIDTH, ui.HEIGHT)
    ui.box(curtain, 0, 0, ui.WIDTH + 4, ui.HEIGHT + 4, ui.INK)
    ui.label(curtain, 0, 0, "The armies are gathering", 32, ui.MUTED)

    view.on("showCountdown", function()
        curtain:removeFromParent()
        countDown(view.layer, function()
            view.battle:startUpdateFight()
            view.running = true
            enableControls(true)
        end)
    end)
    view.on("setFightWillOver", function()
        view.running = false
        enableControls(false)
    end)
end
