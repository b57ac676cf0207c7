-- Calls every binding, in a random order that a seed fixes, with the worst arguments that a script can think of.
-- The .pkg files say what each function takes, so that most calls get past the argument tests; what the calls return
-- becomes the objects of later ones. Script errors are expected. The process surviving is the test.

local random = math.random
local function pick(list) return list[random(#list)] end

local declarations, succeeded = {}, {}
local objects = {} -- By declared type; many are gone by the time they are used.
local depth = 0
local calm = false -- Callbacks do nothing meanwhile.
local callOne

local numbers = {0, 0, 1, 1, 2, 3, 0.01, 0.1, 0.5, 8, 20, -1}
local extremes = {255, 70000, 2^31, -2^31, 2^32, 1e30, 1e300, -1e300, 1e-40, math.huge, -math.huge, 0/0}
local texts = {"", "a", "red.png", "red.png", "12", "关羽\n张飞", "\255\254", "a\0b", "%s%n", "{}", ("x"):rep(300)}
local junk = {true, false, {}, {{}}, "text", 7, print, io.stdout, newproxy(), newproxy(true), coroutine.create(print),
              setmetatable({}, Node), Node, Point}

local function callback(...)
    if calm then return end
    if depth < 3 then callOne() end
    if random(8) == 1 then error("from a callback") end
    if random(8) == 1 then coroutine.yield() end
    return pick(extremes)
end

local function objectOf(kind)
    local candidates = objects[kind]
    if not candidates then return nil end
    for _ = 1, 8 do
        local candidate = pick(candidates)
        if not tolua.isnull(candidate) then return candidate end
    end
end

local function anything()
    local source = pick{junk, extremes, texts, objects.Object or junk, objects.Point or junk}
    if random(4) > 1 then return pick(source) end
end

local function argumentFor(kind)
    if random(25) == 1 then return anything() end
    if random(25) == 1 and objects[kind] then return pick(objects[kind]) end
    if kind == "bool" then return random(2) == 1 end
    if kind == "ScriptHandler" then return callback end
    if kind == "lua_Object" then return {objectOf("IntervalAction"), objectOf("IntervalAction")} end
    if kind == "text" then return pick(texts) end
    if kind == "void" then return nil end
    if _G[kind] then return objectOf(kind) end
    if kind == "Phalanx" then return objectOf("Phalanx") or objectOf("Node") end
    return pick(random(5) == 1 and extremes or numbers)
end

local function remember(kind, object)
    objects[kind] = objects[kind] or {}
    local known = objects[kind]
    known[#known < 16 and #known + 1 or random(#known)] = object
end

local function keep(object)
    if type(object) ~= "userdata" or tolua.isnull(object) then return end
    for kind, class in pairs(_G) do
        if type(class) == "table" and rawget(class, "__gc") and tolua.cast(object, kind) then
            remember(kind, object)
        end
    end
    if tolua.cast(object, "Object") and random(3) == 1 then object:retain() end
    local scene = Director:getInstance():getRunningScene()
    if scene and tolua.cast(object, "Node") and not object:getParent() and random(3) == 1 then scene:addChild(object) end
end

local function call(declaration)
    local arguments, count = {}, 0
    local function add(value)
        count = count + 1
        arguments[count] = value
    end
    local class = _G[declaration.class]
    if declaration.onClass then add(class) elseif declaration.class ~= "_G" then add(argumentFor(declaration.class)) end
    for _, parameter in ipairs(declaration.parameters) do
        if parameter.optional and random(2) == 1 then break end
        add(argumentFor(parameter.kind))
    end

    local binding = assert(class[declaration.name], declaration.text)
    if random(10) == 1 then binding = coroutine.wrap(function(...) return class[declaration.name](...) end) end
    depth = depth + 1
    local ok, result = pcall(binding, unpack(arguments, 1, count))
    depth = depth - 1
    if ok then
        succeeded[declaration] = true
        pcall(keep, result)
    end
end

function callOne() call(pick(declarations)) end

local function parseParameters(list)
    local parameters = {}
    for text in list:gmatch("[^,]+") do
        local isText = text:find("char%s*%*") or text:find("std::string")
        local kind = isText and "text" or text:gsub("const ", ""):match("[%w_]+")
        if kind and kind ~= "lua_State" then parameters[#parameters + 1] = {kind = kind, optional = text:find("=")} end
    end
    return parameters
end

function declare(package)
    local class = "_G"
    for line in package:gmatch("[^\n]+") do
        class = line:match("^class ([%w_]+)") or (line:find("^};") and "_G") or class
        local name, list = line:gsub("^%s*[$/].*", ""):match("([~%w_]+)%s*%((.*)%)")
        if name then
            local names = name == class and {"new", "new_local"} or {name:find("~") and "delete" or name}
            for _, scriptName in ipairs(names) do
                declarations[#declarations + 1] = {
                    text = class .. ": " .. line, class = class, name = scriptName, parameters = parseParameters(list),
                    onClass = name == class or line:find("static ")}
            end
        end
    end
end

local function keepTimeRunning(speed)
    Director:getInstance():resume()
    Director:getInstance():getScheduler():setTimeScale(speed)
end

function callSome(count)
    pcall(keep, SpriteFrameCache:getInstance():addSheet("{}") and SpriteFrameCache:getInstance():getFrame("a"))
    for _ = 1, count do
        callOne()
        -- A finalizer runs wherever something is allocated, also in the middle of a binding.
        if random(10) == 1 then getmetatable(newproxy(true)).__gc = function() pcall(callback) end end
    end
    if random(10) == 1 then collectgarbage() end
    keepTimeRunning(pick{1, 1, 30})
end

-- Also what no .pkg file declares: metamethods, accessors and the table `tolua`.
function callEveryEntry()
    local seen = {[_G] = true}
    local function visit(entries, class)
        if seen[entries] then return end
        seen[entries] = true
        local values = {}
        for _, value in pairs(entries) do values[#values + 1] = value end
        for _, value in ipairs(values) do
            if type(value) == "table" then visit(value, class) end
            for _ = 1, type(value) == "function" and 20 or 0 do
                local first = random(2) == 1 and objectOf(class) or anything()
                if first == Node or first == Point then first = setmetatable({}, first) end
                pcall(value, unpack({first, anything(), anything()}, 1, random(0, 3)))
            end
        end
        if getmetatable(entries) then visit(getmetatable(entries), class) end
    end
    visit(tolua, "Node")
    for _, declaration in ipairs(declarations) do visit(_G[declaration.class], declaration.class) end
end

-- In a battle, the calls come from its events and skills as well, and aim at its own nodes.
local layer, hud, actions, temper
heard, skillCount = {}, 0

local function meddle()
    -- The first battle is left in peace until its first skill, so that there surely is one.
    if calm or skillCount == 0 or depth > 2 or random(temper) > 1 then return end
    local node = layer
    while not tolua.isnull(node) and node:getChildCount() > 0 and random(6) > 1 do
        node = node:getChild(random(node:getChildCount()))
    end
    keep(node)
    local class = pick{"FightingLayer", "FightingLayer", "SkillBaseAction", "FightingLuaMenuLayer", "Node", "Node"}
    local declaration
    repeat declaration = pick(declarations) until declaration.class == class
    call(declaration)
    if random(4) == 1 then callback() end
end

local function presentSkill(_, action, caster, targets)
    skillCount = skillCount + 1
    actions[#actions + 1] = action
    keep(action)
    remember("Phalanx", pick{caster, unpack(targets)})
    if random(2) == 1 then action:skillActionStart() end
    meddle()
end

-- Without a path the battle is live. One chance in `patience` to meddle is taken.
function openBattle(replayPath, patience)
    calm, actions, temper, objects = true, {}, patience, {}
    keepTimeRunning(1)
    hud = FightingLuaMenuLayer:create()
    for event = 0, FightingLuaMenuLayer.prepareReleaseSkill_Func do
        hud:registerFightScriptHandler(function()
            heard[event] = (heard[event] or 0) + 1
            -- The army is being built: the picture has arrived.
            if event == FightingLuaMenuLayer.setTime_Func then calm = false end
            meddle()
        end, event)
    end
    SkillBaseAction:registerLoadSkillScriptHandler(presentSkill)
    layer = FightingLayer:createFightingLayer(1, 180, nil, hud, replayPath)
    local scene = Scene:create()
    scene:addChild(layer)
    Director:getInstance():runScene(scene)
    layer:startUpdateFight()
    keep(layer)
    keep(hud)
end

function hasLoaded() return not calm end

-- Also does what an honest script would, or the battle would soon stand still. False once the battle is gone.
function driveBattle()
    pcall(meddle)
    keepTimeRunning(pick{5, 30, 30})
    if #actions > 0 then
        local action = table.remove(actions, random(#actions))
        if not tolua.isnull(action) then
            action:skillActionStart()
            action:skillActionFinish()
        end
    end
    for _, order in ipairs{{"readyReleaseSkill"}, {"resumeUpdateFight", true}, {"useSkill", random(5)}} do
        if tolua.isnull(layer) then return false end
        layer[order[1]](layer, unpack(order, 2))
    end
    return true
end

-- The share of the declarations that ran at least once, and the others.
function coverage()
    local missed = {}
    for _, declaration in ipairs(declarations) do
        if not succeeded[declaration] then missed[#missed + 1] = declaration.text end
    end
    return 1 - #missed / #declarations, table.concat(missed, "\n")
end
