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

local function advance(body, piece)
    -- The price of the stair that the piece has now.
    local price = piece:getAdvanceCondition()
    piece:advance(function(advanced, code, message)
        if code == 0 and advanced and price then price:execute() end
        body:finish(code == 0 and advanced or nil, message, "[advance]EquipmentModel", "equipmentAdvance", "進階失敗")
    end)
end

return EquipmentBody.define(..., {
    layout = "gui/ui/equipment/JinJie.json", key = "[model]EquipmentAdvance", notification = "advanceEquipment",
    title = "進階", class = JinJie, requests = {{"Button_JinJie", advance}},
})
