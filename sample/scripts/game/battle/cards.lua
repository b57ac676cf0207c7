-- A card for each of the player's generals: his portrait casts his skill, and the rest of it selects him.

local generals = require "game.generals"
local ui = require "game.ui"

local PLAYER_SIDE = 1
local FULL_ENERGY = 1000
local WIDTH, HEIGHT, GAP = 232, 100, 12
local BANNER_SECONDS = 0.6

local function addCard(view, x, team, general)
    local panel = ui.panel(view.layer, x, HEIGHT / 2 + GAP, WIDTH, HEIGHT)
    local card = {general = general}

    local file = general.portrait
    local pressed = Sprite:create(file)
    pressed:setColor(ui.GOLD)
    local portrait = SpriteMenuItem:create(Sprite:create(file), pressed, GraySprite:create(file))
    card.skill = ui.touchable(panel, -66, 0, portrait, function() view.battle:useSkill(team) end)
    card.skill:setScale(0.86)
    card.skill:setEnabled(false)
    ui.buttons["Skill " .. team] = card.skill
    ui.box(panel, -66, -32, 86, 22, ui.INK, 170)
    ui.label(panel, -66, -32, general.skill, 17)
    card.ready = ui.outline(panel, -66, 0, 86, 86, ui.GOLD, 4)
    card.ready:setVisible(false)

    ui.label(panel, -12, 28, general.name, 19):setAnchorPoint(Point(0, 0.5))
    card.troops = ui.label(panel, 106, 27, "", 16, ui.MUTED)
    card.troops:setAnchorPoint(Point(1, 0.5))
    card.setTroops = ui.bar(panel, 47, -4, 118, 14, ui.BLUE)
    card.setEnergy = ui.bar(panel, 47, -28, 118, 10, ui.GOLD)
    ui.area(panel, 47, 0, 136, HEIGHT, function() view.battle:setFocusPhalanxId(team) end)
    card.selected = ui.outline(panel, 0, 0, WIDTH, HEIGHT, ui.WHITE, 2)
    card.selected:setVisible(false)
    return card
end

-- The battle waits while a banner names the skill that is about to be cast.
local function announceSkill(view, general)
    local banner = ui.panel(view.battle:getPauseNode(), -200, 560, 380, 110)
    ui.picture(banner, -132, 0, general.portrait, 96)
    ui.label(banner, 50, 28, general.name, 22)
    ui.label(banner, 50, -16, general.skill, 44, ui.GOLD)
    banner:runAction(Sequence:create{
        MoveTo:create(0.12, Point(206, 560)),
        Delay:create(BANNER_SECONDS),
        Call:create(function() view.battle:readyReleaseSkill() end),
        RemoveSelf:create(),
    })
end

return function(view)
    local cards = {}
    view.on("setArmyInfos", function(armies)
        local own = {}
        for _, army in ipairs(armies) do
            if army.playerID == PLAYER_SIDE and army.isBuilding == 0 then table.insert(own, army) end
        end
        for index, army in ipairs(own) do
            local x = ui.WIDTH / 2 + (index - (#own + 1) / 2) * (WIDTH + GAP)
            cards[army.id] = addCard(view, x, army.id, generals.get(army.leader))
        end
    end)

    -- These events come for every team, the enemy's and the buildings too.
    local function onCard(event, listener)
        view.on(event, function(team, ...)
            if cards[team] then listener(cards[team], ...) end
        end)
    end
    local function setUsable(card, usable)
        usable = usable and view.live and view.running or false
        card.skill:setEnabled(usable)
        card.ready:setVisible(usable)
    end
    onCard("setCanUseSkill", setUsable)
    onCard("setEnergy", function(card, energy) card.setEnergy(energy / FULL_ENERGY) end)
    onCard("setGeneralBlood", function(card, troops, most)
        card.setTroops(troops / most)
        card.troops:setString(math.max(troops, 0))
    end)

    view.on("setTeamSelected", function(selected)
        for team, card in pairs(cards) do card.selected:setVisible(team == selected) end
    end)
    view.on("prepareReleaseSkill", function(team)
        if cards[team] then announceSkill(view, cards[team].general) else view.battle:readyReleaseSkill() end
    end)
    view.on("setFightWillOver", function()
        for _, card in pairs(cards) do setUsable(card, false) end
    end)
end
