-- Brings the scripts and the resources up to date, then goes on to the login.

local server = require "game.server"
local ui = require "game.ui"

local UP_TO_DATE, NETWORK_FAILED = 2, 1 -- Error codes of the updater.
local CHANNELS = {
    {name = "Scripts", check = "checkUpdateLua"},
    {name = "Resources", check = "checkUpdateRes"},
}

-- Adds the channel's row to the panel, and returns the function that starts its check.
local function addChannel(scene, panel, y, channel, onDone)
    ui.label(panel, -270, y + 18, channel.name, 24):setAnchorPoint(Point(0, 0.5))
    local status = ui.label(panel, 270, y + 18, "Waiting", 20, ui.MUTED)
    status:setAnchorPoint(Point(1, 0.5))
    local setShare = ui.bar(panel, 0, y - 14, 540, 14, ui.GREEN)

    local function finish(text)
        status:setString(text)
        setShare(1)
        ui.after(scene, 0.5, onDone)
    end
    local function onProgress(progress)
        status:setString(("%d%% of %d bytes"):format(progress.percent, progress.size))
        setShare(progress.percent / 100)
    end

    local check
    local function onError(failure)
        if failure.code == UP_TO_DATE then return finish("Up to date") end
        status:setString("Failed")
        if failure.code == NETWORK_FAILED then return server.offerRetry(scene, check) end
        ui.complain(scene, "Update failed", "The package cannot be installed.", "Try again", check)
    end
    function check()
        status:setString("Checking")
        -- The check blocks until the version file has come, so the screen is drawn first.
        ui.after(scene, 0.2, function()
            local updater = CustomAssetsManager:getInstance()
            updater[channel.check](updater, server.UPDATE_URL, onError, onProgress, function() finish("Updated") end)
        end)
    end
    return check
end

return function(scene)
    local panel = ui.page(scene, "warcore", 640, 240)
    -- The channels share one set of functions in the updater, so they take turns.
    local checkResources = addChannel(scene, panel, -50, CHANNELS[2], function() ui.show("login") end)
    local checkScripts = addChannel(scene, panel, 44, CHANNELS[1], checkResources)
    checkScripts()
end
