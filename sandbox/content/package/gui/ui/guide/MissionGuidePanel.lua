-- The dialogue of a mission, or with the kind "guideStory" that of a guide step.
local plotOf = require("gui.ui.guide.plot")

local function create(ids, kind, onClosed)
    local panel = plotOf(ids, kind == "guideStory" and "getGuideStoryModel" or "getMissionStoryModel")
    panel:setName("MissionGuidePanel")
    local function close()
        panel:removeFromParent()
        if onClosed then onClosed() end
    end
    panel.parts.FinalNode:onTap(close)
    panel.parts.SkipButton:onTap(close)
    return panel
end

return {create = create}
