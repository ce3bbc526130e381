-- Which faction beats which. A tap on an image that takes touches closes it; the battle gives those images a handler
-- of its own, which also resumes the fight.
local function closeOnTap(image, phase)
    if phase == tv.TouchPhase.Ended then image:parent():removeFromParent() end
end

local function create()
    local dialog = tv.readLayout("gui/ui/dialogs/AttributeDialog.json")
    for _, child in ipairs(dialog:children()) do
        if child.isTouchEnabled and child:isTouchEnabled() then child:addTouchEventListener(closeOnTap) end
    end
    return dialog
end

return {create = create}
