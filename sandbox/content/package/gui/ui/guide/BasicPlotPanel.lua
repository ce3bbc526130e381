-- The story before or after a battle. The battle closes it.
local plotOf = require("gui.ui.guide.plot")

-- `idList` is a text such as "{101,102}".
local function create(idList)
    local ids = {}
    for id in idList:gmatch("[^{},]+") do ids[#ids + 1] = id end
    local panel = plotOf(ids, "getStoryModel")
    panel:setName("BasicPlotPanel")
    return panel
end

return {create = create}
