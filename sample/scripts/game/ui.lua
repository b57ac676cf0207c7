-- The sample's look: screens, labels, bars, buttons and dialogs. Each function adds its node to `parent`, centred on
-- (x, y) of the 1280 x 720 design, whose origin is the bottom left corner.

local ui = {
    WIDTH = 1280,
    HEIGHT = 720,

    INK = Color3(28, 26, 38),
    WHITE = Color3(255, 253, 244),
    MUTED = Color3(176, 180, 196),
    SLATE = Color3(70, 76, 100),
    GOLD = Color3(247, 201, 72),
    GREEN = Color3(111, 214, 122),
    BLUE = Color3(53, 131, 230),
    RED = Color3(221, 68, 56),

    FONT = "", -- The engine's own, which has the Chinese characters.
}
ui.SIDE_COLORS = {ui.BLUE, ui.RED}

-- For the sample to play itself, `ui.screen` names the screen, `ui.buttons` holds its buttons by their first captions,
-- `ui.complaint` is the last failure shown, and `ui.onFrame`, if set, is called every frame.

local PANEL_Y = 320 -- Leaves room for a title.
local DIALOG_PRIORITY = -10 -- The lower a menu's priority, the earlier it is offered a touch.

-- Replaces the running scene with the one that the module game.screens.<name> builds.
function ui.show(name, ...)
    local scene = Scene:create()
    ui.screen, ui.buttons = name, {}
    require("game.screens." .. name)(scene, ...)
    if ui.onFrame then scene:scheduleUpdate(ui.onFrame) end
    Director:getInstance():runScene(scene)
end

function ui.place(parent, node, x, y)
    node:setPosition(x, y)
    parent:addChild(node)
    return node
end

function ui.group(parent, x, y)
    return ui.place(parent, Node:create(), x, y)
end

-- Calls the function after a while, unless the node has left the scene by then.
function ui.after(node, seconds, callback)
    node:runAction(Sequence:create{Delay:create(seconds), Call:create(callback)})
end

function ui.box(parent, x, y, width, height, color, opacity)
    local box = ColorLayer:create(Color4(color.r, color.g, color.b, opacity or 255), width, height)
    return ui.place(parent, box, x - width / 2, y - height / 2)
end

function ui.outline(parent, x, y, width, height, color, thickness)
    local outline = ui.group(parent, x, y)
    outline:setCascadeOpacity(true)
    for side = -1, 1, 2 do
        ui.box(outline, 0, side * height / 2, width + thickness, thickness, color)
        ui.box(outline, side * width / 2, 0, thickness, height + thickness, color)
    end
    return outline
end

-- A dark plate. Its children count from its centre.
function ui.panel(parent, x, y, width, height)
    local panel = ui.group(parent, x, y)
    ui.box(panel, 0, 0, width, height, ui.INK, 230)
    ui.outline(panel, 0, 0, width, height, ui.SLATE, 2)
    return panel
end

function ui.shade(parent)
    return ui.box(parent, ui.WIDTH / 2, ui.HEIGHT / 2, ui.WIDTH, ui.HEIGHT, ui.INK, 150)
end

function ui.label(parent, x, y, text, size, color)
    local label = CustomLabelTTF:create(text, ui.FONT, size)
    label:setFontFillColor(color or ui.WHITE, false)
    label:enableStroke(ui.INK, math.ceil(size / 30))
    return ui.place(parent, label, x, y)
end

function ui.picture(parent, x, y, file, width)
    local sprite = Sprite:create(file)
    sprite:setScale(width / sprite:getContentSize().width)
    return ui.place(parent, sprite, x, y)
end

-- What every screen but the battle has: the field behind, a title, and the panel that this returns.
function ui.page(scene, title, width, height)
    local x, y = ui.WIDTH / 2, PANEL_Y
    ui.picture(scene, x, y, "map/field.jpg", ui.WIDTH)
    ui.shade(scene)
    ui.label(scene, x, y + height / 2 + 58, title, 60, ui.GOLD)
    return ui.panel(scene, x, y, width, height)
end

-- Returns a function that fills the bar to a share from 0 to 1.
function ui.bar(parent, x, y, width, height, color)
    ui.box(parent, x, y, width, height, ui.SLATE)
    local fill = ui.box(parent, x, y, width, height, color)
    local function setShare(share)
        fill:setContentSize(Size(width * math.max(0, math.min(share, 1)), height))
    end
    setShare(0)
    return setShare
end

-- Makes a menu item react to touches.
function ui.touchable(parent, x, y, item, onTap, priority)
    item:setCallback(onTap)
    item:setPosition(x, y)
    ui.place(parent, CustomMenu:createWithItem(item, priority or 0), 0, 0)
    return item
end

-- An invisible button.
function ui.area(parent, x, y, width, height, onTap, priority)
    local item = MenuItem:create()
    item:setContentSize(Size(width, height))
    return ui.touchable(parent, x, y, item, onTap, priority)
end

-- Returns the menu item and its label. The options are width, height, color and priority.
function ui.button(parent, x, y, caption, onTap, options)
    options = options or {}
    local width, height = options.width or 220, options.height or 56
    local face = Node:create()
    face:setContentSize(Size(width, height))
    face:setCascadeOpacity(true)
    ui.box(face, width / 2, height / 2, width, height, options.color or ui.BLUE)
    ui.box(face, width / 2, 2, width, 4, ui.INK, 90)
    local label = ui.label(face, width / 2, height / 2 + 2, caption, math.floor(height * 0.45))

    ui.buttons[caption] = ui.touchable(parent, x, y, LabelMenuItem:create(face), onTap, options.priority)
    return ui.buttons[caption], label
end

-- Blocks all other touches until one of the choices, each {caption, function}, is taken.
function ui.dialog(parent, title, text, choices)
    local dialog = Node:create()
    parent:addChild(dialog, 1)
    ui.shade(dialog)
    ui.area(dialog, ui.WIDTH / 2, ui.HEIGHT / 2, ui.WIDTH, ui.HEIGHT, function() end, DIALOG_PRIORITY)

    local panel = ui.panel(dialog, ui.WIDTH / 2, PANEL_Y, 660, 260)
    ui.box(panel, 0, 0, 658, 258, ui.INK)
    ui.label(panel, 0, 78, title, 36, ui.GOLD)
    ui.label(panel, 0, 20, text, 22)
    for index, choice in ipairs(choices) do
        local caption, action = unpack(choice)
        ui.button(panel, (index - (#choices + 1) / 2) * 260, -66, caption, function()
            for _, each in ipairs(choices) do ui.buttons[each[1]] = nil end
            dialog:removeFromParent()
            action()
        end, {color = index > 1 and ui.SLATE or nil, priority = DIALOG_PRIORITY - 1})
    end
end

-- A dialog about a failure, with one way on.
function ui.complain(parent, title, text, caption, action)
    ui.complaint = text
    ui.dialog(parent, title, text, {{caption, action}})
end

return ui
