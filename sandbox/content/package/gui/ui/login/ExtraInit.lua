-- What the scripts add to the login screen: the chosen server's name from the start, and a hint below it.
require("tv.core")

local NARROW_SCREEN = 1

-- A 4:3 screen has room above, where the logo is clear of the account panel.
local function useTheHeight(login)
    login:find("LoginAnimation"):moveBy(tv.vec2(80, 150))
    login:serverName():parent():moveBy(tv.vec2(20, 190))
    login:buttonProfile():moveBy(tv.vec2(0, 100))
end

local function exe()
    local login = qm.LuaManager:getInstance():getObject("[Login]Scene")
    local server = qm.ServerManager:getInstance():getCurrentServer()
    if server then login:serverName():setText(server:name()) end

    local hint = tv.Text:create("點擊換服", "", 18)
    hint:setAnchorPoint(0, 0.5)
    hint:setPosition(90, 28)
    hint:setColor(tv.color(233, 215, 174))
    login:serverName():parent():addChild(hint)

    if qm.DeviceManager:getInstance():screenType() == NARROW_SCREEN then useTheHeight(login) end
end

return {exe = exe}
