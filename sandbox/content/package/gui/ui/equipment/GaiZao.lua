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

local function create(module)
    local body = EquipmentBody.create(module, "gui/ui/equipment/GaiZao.json", "[model]EquipmentGaiZao",
        "gaiZaoEquipment", GaiZao)
    body.parts.Label_BiaoTi:setText("改造")
    body:addRequest(body.parts.Button_GaiZao, function(piece)
        piece:evolution(function(rebuilt, code, message)
            body:finish(code == 0 and rebuilt or nil, message, "[advance]EquipmentModel", "equipmentAdvance", "改造失敗")
        end)
    end)
    body:refresh()
    return body
end

local module = ...
return {create = function() return create(module) end}
