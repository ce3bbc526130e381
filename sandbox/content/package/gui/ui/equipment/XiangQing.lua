-- The information body: the piece in full with its suit. Its button upgrades the piece as far as the gold goes.
local EquipmentBody = require("gui.ui.equipment.EquipmentBody")

local XiangQing = {}

local function suitText(piece)
    local suit = qm.EquipmentCache:getInstance():getEquipmentSuit(piece)
    local members = suit and suit:equipmentList()
    if not members or members:size() == 0 then return "套裝：無" end
    local names = {}
    for index = 0, members:size() - 1 do names[#names + 1] = members:at(index):name() end
    return ("套裝：%s（%d/%d）"):format(table.concat(names, "、"), suit:ownedCount(), members:size())
end

function XiangQing:show(piece)
    local template = piece:equipment()
    self.parts.Label_GaiZao:setText(EquipmentBody.statsText("改造加成", piece:rebuildProperty()))
    self.parts.Label_MiaoShu:setText(template and template:description() or "")
    self.parts.Label_TaoZhuang:setText(suitText(piece))
end

local function upgradeAsFarAsTheGoldGoes(body, piece)
    -- The second number is the gold spent, not a code.
    piece:quickUpgrade(function(upgraded, spent, message)
        if upgraded then EquipmentBody.spendGold(spent) end
        body:finish(upgraded, message, "[upgrade]EquipmentModel", "equipmentUpgrade", "強化失敗")
    end)
end

return EquipmentBody.define(..., {
    layout = "gui/ui/equipment/XiangQing.json", key = "[model]EquipmentInfo", notification = "infoEquipment",
    title = "裝備詳情", class = XiangQing, requests = {{"Button_YiJianQiangHua", upgradeAsFarAsTheGoldGoes}},
})
