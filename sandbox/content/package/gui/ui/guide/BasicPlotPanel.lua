-- The story before or after a battle. The battle closes it.
local plotOf = require("gui.ui.guide.plot")

local function create(ids)
    local panel = plotOf(ids, "getStoryModel")
    panel:setName("BasicPlotPanel")
    return panel
end

return {create = create}
