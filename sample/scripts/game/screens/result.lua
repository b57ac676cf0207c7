-- The server's verdict on the battle, and what each general did in it.

local generals = require "game.generals"
local ui = require "game.ui"

-- By the simulation's result code.
local VERDICTS = {
    {"Victory", "The enemy's city has fallen."},
    {"Victory", "The enemy's army is routed."},
    {"Defeat", "Your city has fallen."},
    {"Defeat", "Your army is routed."},
    {"Defeat", "Time has run out."},
}
local MOST_STARS = 3

local function mostDamage(sides)
    local most = 1
    for _, records in ipairs(sides) do
        for _, record in ipairs(records) do most = math.max(most, record.nHurmValue) end
    end
    return most
end

local function addGeneral(row, record, color, fullDamage)
    local general = generals.get(record.nGeneralBaseID)
    local hasFallen = record.nHpValue <= 0
    ui.place(row, (hasFallen and GraySprite or Sprite):create(general.portrait), -190, 0):setScale(0.48)
    ui.label(row, -154, 11, general.name, 19):setAnchorPoint(Point(0, 0.5))
    local fate = hasFallen and "fallen" or record.nHpValue .. " troops left"
    ui.label(row, 214, 11, record.nHurmValue .. " damage, " .. fate, 17, ui.MUTED):setAnchorPoint(Point(1, 0.5))
    ui.bar(row, 30, -14, 368, 10, color)(record.nHurmValue / fullDamage)
end

-- `outcome` is the battle-end reply, `sides` what the heads-up layer heard at the end.
return function(scene, outcome, sides)
    local title, reason = unpack(VERDICTS[outcome.btResult])
    local stars = outcome.nStartLevel
    print(("%s with %d of %d stars. %s"):format(title, stars, MOST_STARS, reason))

    local panel = ui.page(scene, title, 1020, 520)
    for star = 1, MOST_STARS do
        ui.label(panel, (star - 2) * 60, 216, "★", 54, star <= stars and ui.GOLD or ui.SLATE)
    end
    ui.label(panel, 0, 162, ("%s   +%d gold   +%d experience"):format(reason, outcome.nGetGold, outcome.nGetExp), 22)

    for side, records in ipairs(sides) do
        for index, record in ipairs(records) do
            if record.nGeneralNum ~= 0 then
                local row = ui.group(panel, side == 1 and -250 or 250, 158 - index * 58)
                addGeneral(row, record, ui.SIDE_COLORS[side], mostDamage(sides))
            end
        end
    end
    ui.button(panel, 0, -208, "Back to camp", function() ui.show("camp") end)
end
