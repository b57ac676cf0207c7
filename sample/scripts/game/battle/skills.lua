-- Presents a skill: its sheet plays once on every target. The library calls this for each cast.

local ui = require "game.ui"

local UNDER_THE_TROOPS = 2 -- An effect's TypeNum.
local FRAMES_PER_SHEET = 10

local function animationOf(effect)
    local frames = SpriteFrameCache:getInstance()
    frames:addSheet(("effect/%d.plist"):format(effect.ID))
    local animation = Animation:create(1 / effect.speed)
    for index = 0, FRAMES_PER_SHEET - 1 do
        animation:addFrame(frames:getFrame(("%d_%d.png"):format(effect.ID, index)))
    end
    return animation
end

return function(skill, action, caster, targets)
    local effect = skill.firstEffectNumInfo
    action:skillActionStart()
    if effect.ID <= 0 then return action:skillActionFinish() end

    if LuaCppGlobal:getInstance():getSoundSwitch() then
        Audio:getInstance():playEffect(("music/backgroundMusic/panel/%d.mp3"):format(effect.voice))
    end
    local animation = animationOf(effect)
    local parent = effect.TypeNum == UNDER_THE_TROOPS and action:getBottomActionNode() or action
    local shown = {} -- A target is listed once for every record about it.
    for _, target in ipairs(targets) do
        if not shown[target] then
            local at = target:getPosition()
            shown[target] = ui.place(parent, Sprite:create(), at.x, at.y)
            shown[target]:runAction(Animate:create(animation))
        end
    end
    local at = caster:getPosition()
    ui.label(action, at.x, at.y + 50, skill.szSkillName, 26, ui.GOLD):runAction(MoveBy:create(0.4, Point(0, 24)))

    -- Only now do the targets show what the skill did to them. The action then goes, with all that was added to it.
    ui.after(action, FRAMES_PER_SHEET / effect.speed, function() action:skillActionFinish() end)
end
