-- The list of game servers. The service moves the player to the one that is tapped.
local Screen = require("gui.share.screen")
local utils = require("gui.share.utils")

local SelectServer = {}

local OPEN = tv.color(116, 184, 96)
local CLOSED = tv.color(163, 168, 173)
local SECONDS_BETWEEN_LOOKS = 0.1

local function stateOf(server)
    if server:id() == qm.ServerManager:getInstance():currentServerId() then return "當前" end
    if server:closed() then return "維護中" end
    if server:full() then return "爆滿" end
    if server:isNew() then return "新服" end
    return server:recommend() and "推薦" or ""
end

function SelectServer:choose(id)
    local servers = qm.ServerManager:getInstance()
    servers:setServer(id)
    -- Nothing announces that the move has been granted.
    self:schedule("moved", SECONDS_BETWEEN_LOOKS, function()
        if servers:currentServerId() ~= id then return end
        qm.ObserverManager:postMessage("updateServerName", id)
        self:removeFromParent()
    end)
end

function SelectServer:addRow(server)
    local id = server:id()
    local row = tv.readLayout("gui/ui/login/ServerRow.json")
    row:setName("Server_" .. id)
    row:find("Image_Lamp"):setColor(server:closed() and CLOSED or OPEN)
    row:find("Label_Name"):setText(id .. "服  " .. server:name())
    row:find("Label_State"):setText(stateOf(server))
    row:onTap(function() self:choose(id) end)
    self.parts.List_Servers:addItem(row)
end

local function create()
    local screen = Screen.create("gui/ui/login/SelectServer.json", SelectServer)
    screen:setName("SelectServer")
    screen.parts.Button_Close:onTap(function() screen:removeFromParent() end)

    local servers = qm.ServerManager:getInstance()
    servers:downloadServers(function(succeeded)
        if not succeeded then return utils.showMessage("服務器列表下載失敗，請重試") end
        if not tv.isAlive(screen) then return end
        for _, server in ipairs(servers:servers()) do
            if server:isVersionSupport() and server:isChannelSupport() then screen:addRow(server) end
        end
    end)
    return screen
end

return {create = create}
