-- Offers the newer app that the login service has announced. A forced update cannot be put off.
local Screen = require("gui.share.screen")

qm.updateapp = {}

function qm.updateapp.android()
    local updater = qm.UpdateAppManager:getInstance()
    local dialog = Screen.create("gui/ui/dialogs/UpdateAppDialog.json")
    local parts = dialog.parts
    dialog:setName("UpdateAppDialog")
    parts.Label_Tip:setText(updater:updateTip())
    parts.Label_Description:setText(updater:updateDes())
    if updater:forceUpdate() then
        parts.Button_Later:setVisible(false)
        parts.Button_Update:setPositionX(parts.Image_Background:getContentSize().width / 2)
    end
    parts.Button_Later:onTap(function() dialog:removeFromParent() end)
    parts.Button_Update:onTap(function()
        dialog:removeFromParent()
        updater:download()
        updater:showDownloadProgress()
    end)
    Screen.runningScene():addChild(dialog)
end
