-- The upgrade body: the piece against its next level, and the gold that one level costs.
local EquipmentBody = require("gui.ui.equipment.EquipmentBody")

local QiangHua = {}

function QiangHua:show(piece)
    local next = piece:createNextLevelEquipment()
    self.parts.Label_XiaYiJi:setText(next and EquipmentBody.statsText("下一級", next:property()) or "已達最高等級")
    self.parts.Label_XiaoHao:setText(("強化消耗\n金幣 %d"):format(piece:getUpgradeCost()))
end

local function upgrade(body, piece)
    -- The price of the level that the piece has now.
    local price = piece:getUpgradeCost()
    piece:upgrade(function(upgraded, code, message)
        if code == 0 and upgraded then EquipmentBody.spendGold(price) end
        body:finish(code == 0 and upgraded or nil, message, "[upgrade]EquipmentModel", "equipmentUpgrade", "強化失敗")
    end)
end

return EquipmentBody.define(..., {
    layout = "gui/ui/equipment/QiangHua.json", key = "[model]EquipmentUpgrade", notification = "upgradeEquipment",
    title = "強化", class = QiangHua, requests = {{"Button_QiangHua", upgrade}},
})
