-- The whole field in a corner: a dot for each team, and a frame where the camera looks.

local ui = require "game.ui"

local SIZE = 176
local SCALE = SIZE / 2048 -- The events give points of the battle picture.

local function onMap(point)
    return Point(point.x * SCALE, point.y * SCALE)
end

return function(view)
    local panel = ui.panel(view.layer, ui.WIDTH - SIZE / 2 - 20, ui.HEIGHT - SIZE / 2 - 20, SIZE + 8, SIZE + 8)
    local map = ui.place(panel, CustomClippingLayer:create(), -SIZE / 2, -SIZE / 2)
    map:setClippingRect(Rect(0, 0, SIZE, SIZE))
    local ground = ui.group(map, SIZE / 2, SIZE / 2)
    local camera = ui.outline(map, 0, 0, ui.WIDTH * SCALE, ui.HEIGHT * SCALE, ui.WHITE, 1.5)
    local dots = {}

    view.on("setPreviewMap", function(name) ui.picture(ground, 0, 0, "map/" .. name, SIZE) end)
    view.on("setMapFramePos", function(point) camera:setPosition(onMap(point)) end)
    view.on("addMapTeam", function(_, side, _, team, isBuilding, point)
        local node, size = ui.group(map, onMap(point).x, onMap(point).y), isBuilding == 0 and 6 or 10
        ui.box(node, 0, 0, size + 2, size + 2, ui.WHITE)
        dots[team] = {node = node, fill = ui.box(node, 0, 0, size, size, ui.SIDE_COLORS[side])}
    end)
    view.on("setMapTeamRun", function(side, team, seconds, point)
        local dot = dots[team]
        dot.fill:setColor(ui.SIDE_COLORS[side]) -- Strongholds change hands.
        dot.node:setVisible(true)
        dot.node:stopAllActions()
        dot.node:runAction(MoveTo:create(seconds, onMap(point)))
    end)
    view.on("removeTeamOnPre", function(team) dots[team].node:setVisible(false) end)
end
