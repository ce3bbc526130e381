-- What the six bodies of the equipment screen have in common. The screen hands a body the chosen piece in the
-- registry under the view's key, posts the view's notification when it chooses another, and takes a piece that a
-- request changed from under the key that it pops when the body posts the handler's name.
local utils = require("gui.share.utils")

local EquipmentBody = {}

-- The size of "Node_MianBan", on the right of the screen.
local SIZE = tv.size(556, 540)
local TILE_TYPE = 1
-- Condition types of the costs that a body names.
local CURRENCY_COST = 201
local ITEM_COST = 202
local STAT_NAMES = {"生命", "攻擊", "防禦", "特攻", "特防", "速度"}

-- The stats that the block has, one a line under the heading.
function EquipmentBody.statsText(heading, block)
    local lines = {heading}
    for field, name in ipairs(STAT_NAMES) do
        local value = block and block:get(field) or 0
        if value ~= 0 then lines[#lines + 1] = ("%s %d"):format(name, math.floor(value)) end
    end
    if #lines == 1 then lines[2] = "無" end
    return table.concat(lines, "\n")
end

-- What the player has of what a cost or condition asks for, against what it asks, one a line: "金幣 2000/500".
function EquipmentBody.conditionsText(heading, list)
    local lines = {heading}
    for _, condition in ipairs(list and list:conditions() or {}) do
        local name, kind = "", condition:conditionType()
        if kind == CURRENCY_COST and condition:reputationModel() then
            name = condition:reputationModel():name()
        elseif kind == ITEM_COST then
            local item = qm.ItemModel:createWithParams(tostring(condition:itemId()), 0)
            name = item and item:itemTemplate() and item:itemTemplate():chineseName() or ""
        end
        lines[#lines + 1] = ("%s %d/%d"):format(name, condition:getTotalCount(), condition:getCount())
    end
    if #lines == 1 then lines[2] = "無" end
    return table.concat(lines, "\n")
end

-- The resource that upgrades cost.
local GOLD = 3

-- A button that cannot be used looks it.
function EquipmentBody.setUsable(button, usable)
    button:setEnabled(usable)
    button:setBright(usable)
end

-- The gold that a request has spent on the server. The reply does not say what the player has left.
function EquipmentBody.spendGold(amount)
    local user = qm.UserManager:getInstance():user()
    if user and amount > 0 then user:subReputation(GOLD, amount) end
end

-- The screen's bar shows the player's wealth. A request that spends and hands no piece back tells it so itself.
function EquipmentBody:refreshWealth()
    local node = self:parent()
    while node and not tv.typeOf(node):find("EquipmentFrameworkPanel", 1, true) do node = node:parent() end
    local bar = node and node:panelDiBan()
    if bar then bar:updateView() end
end

-- The chosen piece, or nil.
function EquipmentBody:piece()
    return qm.LuaManager:getInstance():getObject(self.key)
end

-- Shows the piece that the registry holds now, through the body's own `show(piece)`.
function EquipmentBody:refresh()
    local piece = self:piece()
    self.parts.Label_KongWei:setVisible(piece == nil)
    self.parts.Panel_ZhuangBei:setVisible(piece ~= nil)
    if self.parts.Panel_MingXi then self.parts.Panel_MingXi:setVisible(piece ~= nil) end
    for _, button in ipairs(self.buttons) do EquipmentBody.setUsable(button, piece ~= nil) end
    if not piece then return end

    local slot = self.parts.Node_TuBiao
    slot:removeAllChildren()
    local tile = qm.ZhuangBeiTuBiaoPanel:create(TILE_TYPE)
    tile:updateWithData(piece)
    tile:setAnchorPoint(0, 0)
    slot:addChild(tile)
    self.parts.Label_MingZi:setText(piece:name())
    self.parts.Label_QiangHuaDengJi:setText(("等級 %d"):format(piece:level()))
    self.parts.Label_JieShu:setText(("%d 階"):format(piece:stair()))
    self.parts.Label_ZhanLi:setText(("戰力 %d"):format(piece:getFightPower()))
    self.parts.Label_ShuXing:setText(EquipmentBody.statsText("當前屬性", piece:property()))
    if self.show then self:show(piece) end
end

-- A button that sends one of the body's requests for the chosen piece; there is none to send without one.
function EquipmentBody:addRequest(button, send)
    self.buttons[#self.buttons + 1] = button
    button:onTap(function()
        local piece = self:piece()
        if piece then send(piece) end
    end)
    EquipmentBody.setUsable(button, self:piece() ~= nil)
end

-- Whether a reply still has a screen to go to. The screen keeps a body that it has left until it loads that view
-- again, and a reply may come after the screen has closed: then the piece has changed and nobody is to be told.
function EquipmentBody:isShown()
    return tv.isAlive(self) and self:isOnStage()
end

-- The end of a request: a refusal is a toast, a success hands the piece back under `key` and posts `handler`.
function EquipmentBody:finish(piece, message, key, handler, refused)
    if not self:isShown() then return end
    if not piece then
        utils.showMessage(message ~= "" and message or refused)
        return
    end
    self:refresh()
    qm.LuaManager:getInstance():pushObject(key, piece)
    qm.ObserverManager:postMessage(handler)
end

-- A body named after its module, of that layout, that shows the piece under `key` and shows it again at
-- `notification`. The layout's "Panel_MingXi", if it has one, holds what is shown only of a piece.
-- A node as large as a body's place, named after its module, of that layout, with the functions of `class`, that
-- runs its `refresh` again at `notification` while it is on the stage.
function EquipmentBody.node(module, layoutFile, notification, class)
    local node = tv.extend(qm.LuaBasicNode:create(), class)
    node:setName(module)
    node:setAnchorPoint(0, 0)
    node:setContentSize(SIZE)
    node:addChild(tv.readLayout(layoutFile))
    node.parts = tv.namedChildren(node)
    qm.ObserverManager:addObserver(notification, node, function() node:refresh() end)
    -- A body leaves the stage only for good: the screen makes a new one for each change of view.
    node:setStageHandler(function(isOnStage)
        if not isOnStage then qm.ObserverManager:removeObserver_Lua(node) end
    end)
    return node
end

function EquipmentBody.create(module, layoutFile, key, notification, class)
    local body = EquipmentBody.node(module, layoutFile, notification, EquipmentBody)
    tv.extend(body, class or {})
    body.key = key
    body.buttons = {}
    return body
end

-- The module of a body that shows the piece under `about.key`, again at `about.notification`, under
-- `about.title`, with a button for each of `about.requests`: {button's name, function(body, piece) that sends the
-- request}.
function EquipmentBody.define(module, about)
    local function create()
        local body = EquipmentBody.create(module, about.layout, about.key, about.notification, about.class)
        body.parts.Label_BiaoTi:setText(about.title)
        for _, request in ipairs(about.requests) do
            local button, send = request[1], request[2]
            body:addRequest(body.parts[button], function(piece) send(body, piece) end)
        end
        body:refresh()
        return body
    end
    return {create = create}
end

return EquipmentBody
