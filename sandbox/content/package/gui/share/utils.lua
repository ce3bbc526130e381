require("tv.core")
local Screen = require("gui.share.screen")

qm.utils = {}

local SECONDS_SHOWN = 2
local ABOVE_EVERYTHING = 300000
local PADDING = tv.size(56, 28)

-- A toast. A new one takes the place of the last.
function qm.utils.showMessage(text)
    local scene = Screen.runningScene()
    if not scene then return end
    local previous = scene:getChildByName("Toast")
    if previous then previous:removeFromParent() end

    local toast = tv.readLayout("gui/share/Toast.json")
    local label = toast:find("Label_Toast")
    label:setText(text)
    local widest = toast:getContentSize().width - PADDING.width
    if label:getContentSize().width > widest then label:setContentSize(widest, 0) end

    local size = label:getContentSize()
    toast:setContentSize(size.width + PADDING.width, size.height + PADDING.height)
    label:setPosition((size.width + PADDING.width) / 2, (size.height + PADDING.height) / 2)
    scene:addChild(toast, ABOVE_EVERYTHING)
    toast:scheduleOnce("close", SECONDS_SHOWN, function() toast:removeFromParent() end)
end

return qm.utils
