-- The handbook. The pet screen hides itself under it, and closing it shows that screen again.
local Screen = require("gui.share.screen")
local Panel = require("gui.share.GenericPanel")(...)

local function create(...)
    local handbook = Panel.create(...)
    handbook.parts.Button_Close:onTap(function()
        local petScreen = Screen.runningScene():getChildByName("PetInfo")
        if petScreen then petScreen:setVisible(true) end
        handbook:removeFromParent()
    end)
    return handbook
end

return {create = create}
