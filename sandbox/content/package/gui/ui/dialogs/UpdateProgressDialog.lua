-- Follows the download of the app package, and goes when that is complete or has failed.
local Screen = require("gui.share.screen")

local UpdateProgressDialog = {}

function UpdateProgressDialog:showProgress(percent)
    local groove = self.parts.Panel_Groove:getContentSize()
    self.parts.Panel_Bar:setContentSize(groove.width * percent / 100, groove.height)
    self.parts.Label_Percent:setText("正在下載新版本 " .. percent .. "%")
    if percent == 100 then self:removeFromParent() end
end

function UpdateProgressDialog:show()
    Screen.runningScene():addChild(self)
end

local function create()
    local dialog = Screen.create("gui/ui/dialogs/UpdateProgressDialog.json", UpdateProgressDialog)
    dialog:setName("UpdateProgressDialog")
    dialog:showProgress(0)
    qm.ObserverManager:addObserverString("DownloadAPP_Progress", dialog, function(text) dialog:showProgress(tonumber(text)) end)
    qm.ObserverManager:addObserver("DownloadAPP_Failed", dialog, function() dialog:removeFromParent() end)
    return dialog
end

return {create = create}
