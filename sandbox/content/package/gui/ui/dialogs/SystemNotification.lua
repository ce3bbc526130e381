-- The server's notice.
local Screen = require("gui.share.screen")

local function create(title, inform)
    local dialog = Screen.create("gui/ui/dialogs/SystemNotification.json")
    dialog:setName("SystemNotification")
    dialog.parts.Label_Title:setText(title)
    dialog.parts.Label_Inform:setText(inform)
    dialog.parts.Button_Close:onTap(function() dialog:removeFromParent() end)
    return dialog
end

return {create = create}
