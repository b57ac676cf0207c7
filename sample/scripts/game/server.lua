-- Requests to the game server.

local json = require "cjson"
local ui = require "game.ui"

local URL = os.getenv("SAMPLE_SERVER") or "http://127.0.0.1:1/"

local server = {
    UPDATE_URL = URL .. "update/",

    -- Each request's index, and the command of the reply that answers it.
    CREATE_CHARACTER = {index = 33, reply = "012d"},
    LOG_IN = {index = 1, reply = "0106"},
    ATTACK = {index = 11, reply = "0705"},
    END_BATTLE = {index = 16, reply = "0709"},
}

function server.offerRetry(scene, retry)
    ui.complain(scene, "No connection", "The server cannot be reached.", "Try again", retry)
end

-- Sends the fields, and calls `onReply` with those of the reply.
function server.send(scene, request, fields, onReply)
    local function onSuccess(response)
        -- One body may bundle several packets, each a table {[command] = JSON text}.
        for _, packet in ipairs(response.data) do
            if packet[request.reply] then onReply(json.decode(packet[request.reply])) end
        end
    end
    local function onFailure()
        -- The failed request is still at the front of the queue.
        server.offerRetry(scene, function() CJsonParse:repeatNet() end)
    end
    CJsonParse:sendGameData(request.index, json.encode(fields), URL .. "game", onSuccess, onFailure)
end

return server
