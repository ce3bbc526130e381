-- The strip across which the server's announcements run, one after another. It is hidden while there are none.
local Ticker = {}

local POINTS_A_SECOND = 120
local DESIGN_HEIGHT = 640

function Ticker:showNext()
    local text = table.remove(self.waiting, 1)
    self.parts.Ticker:setVisible(text ~= nil)
    if not text then return end

    local label = self.parts.Label_Notice
    local window = self.parts.Panel_Window:getContentSize().width
    label:setText(text)
    label:setPositionX(window)
    local distance = window + label:getContentSize().width
    label:runAction(tv.Actions:sequence({
        tv.Actions:moveBy(distance / POINTS_A_SECOND, {x = -distance, y = 0}),
        tv.Actions:call(function() self:showNext() end),
    }))
end

local function create()
    local ticker = tv.extend(qm.LuaBasicNode:create(), Ticker)
    ticker:addChild(tv.readLayout("gui/ui/home/Notification.json"))
    ticker.parts = tv.namedChildren(ticker)
    -- The native code places the node for the design height.
    ticker.parts.Ticker:setPositionY(tv.Stage:getInstance():visibleSize().height - DESIGN_HEIGHT)
    ticker.waiting = {}
    qm.ObserverManager:addObserverString("New_Notification", ticker, function(text)
        table.insert(ticker.waiting, text)
        if not ticker.parts.Ticker:isVisible() then ticker:showNext() end
    end)
    return ticker
end

return {create = create}
