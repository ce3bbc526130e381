-- The dialogue of a mission, or with the kind "guideStory" that of a guide step. With `overMap`, the dialogue was
-- opened from the map, which comes back in front when it closes.
local plotOf = require("gui.ui.guide.plot")

local function create(ids, kind, onClosed, overMap)
    local panel = plotOf(ids, kind == "guideStory" and "getGuideStoryModel" or "getMissionStoryModel")
    panel:setName("MissionGuidePanel")
    local function close()
        panel:removeFromParent()
        if onClosed then onClosed() end
        local map = qm.MapManager:getInstance()
        if overMap and map:isOnMap() then map:hideTavin() end
    end
    panel.parts.FinalNode:onTap(close)
    panel.parts.SkipButton:onTap(close)
    return panel
end

return {create = create}
