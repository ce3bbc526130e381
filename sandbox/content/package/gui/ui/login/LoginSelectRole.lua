-- Role creation. It leaves the player's choices in the preferences, where the loading run finds them.
local Screen = require("gui.share.screen")
local utils = require("gui.share.utils")

local SelectRole = {}

local SEXES = {1, 2}
local STARTERS = {"1001", "1003", "1006"}

-- Makes the cards of those values a choice of one, which is kept in `self[kind]`.
function SelectRole:offer(kind, values)
    local function card(value) return self.parts[kind .. "_" .. value] end
    local function choose(chosen)
        self[kind] = chosen
        for _, value in ipairs(values) do card(value):find("Image_Chosen"):setVisible(value == chosen) end
    end
    for _, value in ipairs(values) do card(value):onTap(function() choose(value) end) end
    choose(values[1])
end

function SelectRole:setOff()
    local name = self.parts.TextField_Name:text()
    if not name:find("%S") then return utils.showMessage("請輸入名字") end

    local preferences = qm.UserPreferences:getInstance()
    preferences:setString("user.nickname", name)
    preferences:setString("user.pid", self.Starter)
    preferences:setInteger("user.sex", self.Trainer)
    preferences:setInteger("isnew", 1)

    qm.LoginScene:getInstance():exit()
    self:removeFromParent()
    qm.AppController:getInstance():loading()
end

local function create()
    local screen = Screen.create("gui/ui/login/LoginSelectRole.json", SelectRole)
    screen:setName("SelectRole")
    screen:offer("Trainer", SEXES)
    screen:offer("Starter", STARTERS)
    screen.parts.Button_Create:onTap(function() screen:setOff() end)
    return screen
end

return {create = create}
