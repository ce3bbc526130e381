-- Asks whether to give the pet a new life. Its button tells the pet screen, which shows the pet anew.
local Screen = require("gui.share.screen")

local ReBorn = {}

local function create(petId)
    local dialog = Screen.create("gui/ui/pet/ReBorn.json", ReBorn)
    local function close() dialog:removeFromParent() end
    dialog:setName("gui.ui.pet.ReBorn")
    dialog.petId = petId
    dialog.parts.Button_QuXiao:onTap(close)
    dialog.parts.Button_ChongSheng:onTap(function()
        close()
        qm.ObserverManager:postMessage("PetReBorn", tostring(petId))
    end)
    return dialog
end

return {create = create}
