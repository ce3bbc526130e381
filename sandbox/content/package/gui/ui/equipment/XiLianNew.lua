-- The refine body. A refining only proposes new refine stats; the piece's stats change when they are kept.
local EquipmentBody = require("gui.ui.equipment.EquipmentBody")
local utils = require("gui.share.utils")

local XiLianNew = {}

-- The one refine type that the sample offers: for gold.
local REFINE_TYPE = "1"

function XiLianNew:show(piece)
    local pending = piece:tempXiLian()
    self.parts.Label_JieGuo:setText(pending and EquipmentBody.statsText("洗練結果", pending) or "洗練結果\n尚未洗練")
    local price = qm.DataManager_Lua:getEquipmentForgeCost(REFINE_TYPE)
    self.parts.Label_XiaoHao:setText(EquipmentBody.conditionsText("洗練消耗", price and price:cost()))
    EquipmentBody.setUsable(self.parts.Button_BaoCun, pending ~= nil)
end

local function refine(body, piece)
    piece:train(REFINE_TYPE, function(result, message)
        if not body:isShown() then return end
        if not result then return utils.showMessage(message) end
        body:refresh()
        body:refreshWealth()
    end)
end

local function keep(body, piece)
    piece:saveTrain(function(kept, message)
        body:finish(kept, message, "[XiLi]EquipmentModel", "equipmentXiLian", "保存失敗")
    end)
end

return EquipmentBody.define(..., {
    layout = "gui/ui/equipment/XiLianNew.json", key = "[model]EquipmentXiLian", notification = "XiLianEquipment",
    title = "洗練", class = XiLianNew, requests = {{"Button_XiLian", refine}, {"Button_BaoCun", keep}},
})
