-- The tile of an equipment fragment: a skill chip's layout with the fragment's picture.
local EquipmentChipIcon = {}

local COLOURS = {"Hui", "Lv", "Lan", "Zi", "Huang", "Hong"}
local FOLDER = "resource/images/share/PinZhi/"

function EquipmentChipIcon.create(id, isGrey, showsCount, count)
    local chip = qm.DataManager_Lua:getEquipmentChipModel(id)
    local tile = tv.readLayout("resource/TongYong_JiNengSuiPian.json")
    local parts = tv.namedChildren(tile)

    local picture = qm.MaskedSprite:create(chip:icon(), FOLDER .. "SuiPianMengBan.png")
    picture:setAnchorPoint(0, 0)
    parts.Panel_TuBiao:addChild(picture)
    parts.Image_WaiKuang:setPicture(FOLDER .. "SuiPian_" .. COLOURS[chip:quality()] .. ".png")
    parts.Image_XuanZhong:setVisible(false)
    parts.Image_MaskImage:setVisible(isGrey == true)
    parts.Label_ShuLiang:setVisible(showsCount ~= false)
    parts.Label_ShuLiang:setText(count or qm.ItemManager:getInstance():getItemCount(id))
    return tile
end

return EquipmentChipIcon
