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

local function create(module)
    local body = EquipmentBody.create(module, "gui/ui/equipment/XiLianNew.json", "[model]EquipmentXiLian",
        "XiLianEquipment", XiLianNew)
    body.parts.Label_BiaoTi:setText("洗練")
    body:addRequest(body.parts.Button_XiLian, function(piece)
        piece:train(REFINE_TYPE, function(result, message)
            if not body:isShown() then return end
            if not result then return utils.showMessage(message) end
            body:refresh()
            body:refreshWealth()
        end)
    end)
    body:addRequest(body.parts.Button_BaoCun, function(piece)
        piece:saveTrain(function(kept, message)
            body:finish(kept, message, "[XiLi]EquipmentModel", "equipmentXiLian", "保存失敗")
        end)
    end)
    body:refresh()
    return body
end

local module = ...
return {create = function() return create(module) end}
