-- The advance body: the piece against its next stair, and the advance's cost against what the player has.
local EquipmentBody = require("gui.ui.equipment.EquipmentBody")

local JinJie = {}

function JinJie:show(piece)
    if piece:isMaxStair() then
        self.parts.Label_XiaYiJie:setText("已是最高階")
        self.parts.Label_TiaoJian:setText("")
        return
    end
    local next = piece:createNextStairEquipment()
    self.parts.Label_XiaYiJie:setText(EquipmentBody.statsText("下一階", next and next:property()))
    self.parts.Label_TiaoJian:setText(EquipmentBody.conditionsText("進階條件", piece:getAdvanceCondition()))
end

local function create(module)
    local body = EquipmentBody.create(module, "gui/ui/equipment/JinJie.json", "[model]EquipmentAdvance",
        "advanceEquipment", JinJie)
    body.parts.Label_BiaoTi:setText("進階")
    body:addRequest(body.parts.Button_JinJie, function(piece)
        -- The price of the stair that the piece has now.
        local price = piece:getAdvanceCondition()
        piece:advance(function(advanced, code, message)
            if code == 0 and advanced and price then price:execute() end
            body:finish(code == 0 and advanced or nil, message, "[advance]EquipmentModel", "equipmentAdvance", "進階失敗")
        end)
    end)
    body:refresh()
    return body
end

local module = ...
return {create = function() return create(module) end}
