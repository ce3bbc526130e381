-- The rebuild body: a piece at its highest stair is rebuilt into the better piece of its kind.
local EquipmentBody = require("gui.ui.equipment.EquipmentBody")

local GaiZao = {}

function GaiZao:show(piece)
    self.parts.Label_GaiZao:setText(EquipmentBody.statsText("改造加成", piece:rebuildProperty()))
    local template = piece:equipment()
    if piece:isMaxStair() then
        self.parts.Label_TiaoJian:setText("已經滿階，可以改造")
    else
        self.parts.Label_TiaoJian:setText(("進階到 %d 階才可改造"):format(template and template:maxStair() or 0))
    end
end

local function rebuild(body, piece)
    piece:evolution(function(rebuilt, code, message)
        body:finish(code == 0 and rebuilt or nil, message, "[advance]EquipmentModel", "equipmentAdvance", "改造失敗")
    end)
end

return EquipmentBody.define(..., {
    layout = "gui/ui/equipment/GaiZao.json", key = "[model]EquipmentGaiZao", notification = "gaiZaoEquipment",
    title = "改造", class = GaiZao, requests = {{"Button_GaiZao", rebuild}},
})
