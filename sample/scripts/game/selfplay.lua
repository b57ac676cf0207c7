-- Plays the sample from the update to the result by pressing its buttons, and saves a picture of each screen.

local ui = require "game.ui"

local PATIENCE = 150 -- Seconds of real time: without a display, frames run as fast as they can.

local function waitUntil(condition)
    repeat coroutine.yield() until condition()
end

local function wait(seconds)
    while seconds > 0 do seconds = seconds - coroutine.yield() end
end

local function waitForScreen(name)
    waitUntil(function() return ui.screen == name end)
    wait(0.1)
end

local function waitForButton(caption)
    waitUntil(function() return ui.buttons[caption] and ui.buttons[caption]:isEnabled() end)
    return ui.buttons[caption]
end

local function press(caption)
    waitForButton(caption):activate()
end

local function play(capture)
    wait(0.5)
    capture("1-update", "Checking for updates")

    waitForScreen("login")
    ui.nameField:setString("赵子龙")
    capture("2-login", "Logging in")
    press("Log in")

    waitForScreen("camp")
    capture("3-camp", "Attacking the stage")
    press("Attack")

    waitForButton("Pause")
    wait(2)
    capture("4-march", "The battle has begun")
    waitForButton("Skill 2")
    wait(1)
    capture("5-battle", "The armies have met")
    press("Skill 2")
    wait(1.2)
    capture("6-skill", "Casting a skill")
    wait(2)
    press("Pause")
    capture("7-pause", "Pausing, then going on with automatic skills at double speed")
    press("Resume")
    press("Auto off")
    press("Speed 1")

    waitForScreen("result")
    capture("8-result", "The battle is reported")
end

local function fail(reason)
    io.stderr:write("The sample failed on its ", ui.screen, " screen: ", tostring(reason), "\n")
    os.exit(1)
end

local selfplay = {}

function selfplay.start(folder)
    -- The library calls the global of this name when a script fails.
    function onScriptError(message) fail(debug.traceback(message, 2)) end

    local function capture(name, progress)
        print(progress)
        local picture = RenderTexture:create(ui.WIDTH, ui.HEIGHT)
        picture:render(Director:getInstance():getRunningScene(), Color4(0, 0, 0, 255))
        assert(picture:saveToFile(folder .. "/" .. name .. ".png"), "cannot save a screenshot in " .. folder)
    end
    local resume = coroutine.wrap(function()
        play(capture)
        print("The screenshots are in " .. folder)
        os.exit(0)
    end)

    local deadline = os.time() + PATIENCE
    ui.onFrame = function(seconds)
        if ui.complaint then fail(ui.complaint) end
        if os.time() > deadline then fail("it is stuck") end
        resume(seconds)
    end
end

return selfplay
