-- Takes the player's name, creates a character of that name and logs in with it.

local json = require "cjson"
local server = require "game.server"
local ui = require "game.ui"

local ACCOUNT = "guest"
local LONGEST_NAME = 20 -- In bytes of GBK, where a Chinese character takes two.

local function logIn(scene, name, onRefusal)
    server.send(scene, server.CREATE_CHARACTER, {szAccount = ACCOUNT, playerinfo = {szName = name}}, function(created)
        if created.errorcode ~= 0 then return onRefusal() end
        local fields = {account = ACCOUNT, playername = created.szPlayerName, dwOnlyID = created.dwUserOnlyId}
        server.send(scene, server.LOG_IN, fields, function(login)
            if login.nErrorCode ~= 0 then return onRefusal() end
            -- These go into the head of every later request, with the key that the reply has left there.
            local player = LuaCppGlobal:getInstance()
            player:setAccount(fields.account)
            player:setPlayerName(fields.playername)
            player:setOnlyId(fields.dwOnlyID)
            ui.show("camp")
        end)
    end)
end

local function addNameField(panel, y, onTyped)
    ui.box(panel, 0, y, 460, 60, ui.WHITE)
    local field = ui.place(panel, LuaTextField:textFieldWithPlaceHolder("Type your name", ui.FONT, 28), 0, y)
    field:setColor(ui.INK)
    field:registerLuaTextFieldScriptHandler(function(typed)
        onTyped(typed)
        -- True swallows the text. What GBK cannot hold converts to nothing, and could not be sent.
        local onWire = u2a(field:getString() .. typed)
        return typed == "\n" or onWire == "" or #onWire > LONGEST_NAME
    end, LuaTextField.insertText_Func)

    local function openKeyboard() field:attachWithIME() end
    ui.area(panel, 0, y, 460, 60, openKeyboard)
    ui.after(field, 0, openKeyboard)
    return field
end

return function(scene)
    local panel = ui.page(scene, "warcore", 820, 320)
    local notice = json.decode(CJsonParse:readJsonFile("notice.json")) -- Came with the resource update.
    ui.label(panel, 0, 106, notice.text, 21)
    local hint = ui.label(panel, 0, -26, "", 20, ui.GOLD)

    local button
    local field = addNameField(panel, 30, function(typed)
        hint:setString("")
        if typed == "\n" then button:activate() end
    end)
    button = ui.button(panel, 0, -90, "Log in", function()
        local name = field:getString():match("^%s*(.-)%s*$")
        if name == "" then return hint:setString("A commander needs a name.") end
        button:setEnabled(false)
        logIn(scene, name, function()
            hint:setString("The server refuses this name.")
            button:setEnabled(true)
        end)
    end)
    ui.nameField = field
end
