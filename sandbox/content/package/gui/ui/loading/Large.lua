-- The view of the run after login: a picture, a tip and a bar.
local Screen = require("gui.share.screen")

local Large = {}

local CLOSING_SECONDS = 0.3

function Large:showProgress(percent)
    local groove = self.parts.Panel_Groove:getContentSize()
    self.parts.Panel_Bar:setContentSize(groove.width * percent / 100, groove.height)
    self.parts.Label_Percent:setText(percent .. "%")
    if percent < 100 then return end
    -- The last step may still be running at 100, and "100" comes again when it is done.
    self:scheduleOnce("close", CLOSING_SECONDS, function() qm.ObserverManager:postMessage("LoadingFinished") end)
end

local function create()
    local view = Screen.create("gui/ui/loading/Large.json", Large)
    local tips = qm.LoadingTipManager:getInstance()
    view.parts.Image_Picture:setPicture(tips:getRandomImage())
    view.parts.Label_Tip:setText(tips:getRandomTip())
    view:showProgress(0)

    qm.ObserverManager:addObserverString("LoadingProgress", view, function(text) view:showProgress(tonumber(text)) end)
    -- The view goes with a run that fails, so the reason outlives it as a toast.
    qm.ObserverManager:addObserverString("LoadingStatus", view, require("gui.share.utils").showMessage)
    return view
end

return {create = create}
