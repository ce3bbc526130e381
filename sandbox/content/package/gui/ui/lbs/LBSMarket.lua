-- The market on the map: each kind of goods at today's price, what the player holds of it and at what average
-- cost. A lot is bought or sold at a tap; trades stay on the device. A new offer replaces the market when the
-- server has one.
local Screen = require("gui.share.screen")
local utils = require("gui.share.utils")

local Market = {}

function Market:showTotal()
    local market = qm.MarketManager:getInstance()
    self.parts.Label_Stock:setText(("%s　存貨 %d"):format(market:poiName(), market:totalStock()))
end

function Market:showLine(row, line)
    local goods = line:item()
    row:find("Label_Price"):setText(("價格 %d%s"):format(line:price(), line:trend() > 0 and " ↑" or ""))
    row:find("Label_Held"):setText(("持有 %d（成本 %d）"):format(line:stock(), line:cost()))
    row:find("Label_Seller"):setText(goods and goods:bussinessMan() or "")
    self:showTotal()
end

function Market:addLine(line)
    local market = qm.MarketManager:getInstance()
    local id = line:id()
    local row = tv.readLayout("gui/ui/lbs/LBSMarketRow.json")
    row:setName("Goods_" .. id)
    if line:item() then row:find("Node_Icon"):addChild(line:item():getIconNode()) end
    -- The market's lines may have been read again since the row was made, so the line is looked up afresh.
    row:find("Button_Buy"):onTap(function()
        if market:buyItem(id) then self:showLine(row, market:getItem(id)) else utils.showMessage("現在買不了") end
    end)
    row:find("Button_Sell"):onTap(function()
        if market:sellItem(id) then self:showLine(row, market:getItem(id)) else utils.showMessage("現在賣不了") end
    end)
    self:showLine(row, line)
    self.parts.List_Goods:addItem(row)
end

function Market:reload()
    self.parts.List_Goods:removeAllItems()
    for _, line in ipairs(qm.MarketManager:getInstance():stocks()) do self:addLine(line) end
    self:showTotal()
end

local function create()
    local panel = Screen.create("gui/ui/lbs/LBSMarket.json", Market)
    panel:setName("LBSMarket")
    panel.parts.Button_Close:onTap(function()
        panel:removeFromParent()
        -- Opened over the map, the panel gives the map back.
        local map = qm.MapManager:getInstance()
        if map:isOnMap() then map:hideTavin() end
    end)
    panel.parts.Button_Renew:onTap(function()
        qm.MarketManager:getInstance():getNewMarket(function(ok, message)
            if ok then panel:reload() else utils.showMessage(message) end
        end)
    end)
    panel:reload()
    return panel
end

return {create = create}
