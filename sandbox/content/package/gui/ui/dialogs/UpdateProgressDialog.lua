-- Follows the download of the app package, and goes when that is complete or has failed.
local Screen = require("gui.share.screen")

local UpdateProgressDialog = {}

function UpdateProgressDialog:showProgress(percent)
    local groove = self.parts.Panel_Groove:getContentSize()
    self.parts.Panel_Bar:setContentSize(groove.width * percent / 100, groove.height)
    self.parts.Label_Percent:setText("正在下載新版本 " .. percent .. "%")
    if percent == 100 then self:removeFromParent() end
end

-- A percent that has been reported once is not reported again, so it starts from what the transfer found on disk.
function UpdateProgressDialog:show()
    local updater = qm.UpdateAppManager:getInstance()
    Screen.runningScene():addChild(self)
    self:showProgress(math.min(math.floor(100 * updater:oldSize() / math.max(updater:packageSize(), 1)), 100))
end

local function create()
    local dialog = Screen.create("gui/ui/dialogs/UpdateProgressDialog.json", UpdateProgressDialog)
    dialog:setName("UpdateProgressDialog")
    qm.ObserverManager:addObserverString("DownloadAPP_Progress", dialog, function(text) dialog:showProgress(tonumber(text)) end)
    qm.ObserverManager:addObserver("DownloadAPP_Failed", dialog, function() dialog:removeFromParent() end)
    return dialog
end

return {create = create}
