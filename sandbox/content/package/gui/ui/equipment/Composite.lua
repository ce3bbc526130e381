-- The compose body: the equipment fragment sets held and how many of them are complete. Equipment is composed by no
-- request of its own, so the body only shows where the player stands.
local EquipmentBody = require("gui.ui.equipment.EquipmentBody")
local EquipmentChipIcon = require("gui.ui.equipment.EquipmentChipIcon")

local Composite = {}

function Composite:addRow(item)
    local chip = item:itemTemplate()
    local isReady = item:count() >= chip:amount()
    local row = tv.readLayout("gui/ui/equipment/CompositeRow.json")
    row:setName("Row_" .. item:itemId())
    local icon = EquipmentChipIcon.create(item:itemId(), not isReady, false)
    icon:setAnchorPoint(0, 0)
    row:find("Node_TuBiao"):addChild(icon)
    row:find("Label_MingZi"):setText(chip:chineseName())
    row:find("Label_JinDu"):setText(("%d/%d"):format(item:count(), chip:amount()))
    row:find("Label_ZhuangTai"):setText(isReady and "可合成" or "未集齊")
    self.parts.List_SuiPian:addItem(row)
end

function Composite:refresh()
    local items = qm.ItemManager:getInstance()
    local sets = items:getSortedEquipmentChipList()
    self.parts.List_SuiPian:removeAllItems()
    for _, item in ipairs(sets) do self:addRow(item) end
    self.parts.Label_KongWei:setVisible(#sets == 0)
    self.parts.Label_KeHeCheng:setText(("可合成 %d 件"):format(items:canCompositeEquipmentChipCount()))
end

local function create(module)
    local body = EquipmentBody.node(module, "gui/ui/equipment/Composite.json", "HeChengEquipment", Composite)
    body:refresh()
    return body
end

local module = ...
return {create = function() return create(module) end}
