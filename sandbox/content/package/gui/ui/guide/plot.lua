-- A dialogue that goes on by a line at each tap. "FinalNode" covers the screen during the last line; whoever opens the
-- dialogue closes it at a tap on that, or on "SkipButton".
local Screen = require("gui.share.screen")

local Plot = {}

local SPEAKER_INSET = 260

function Plot:showLine(index)
    local parts, line = self.parts, self.lines[index]
    self.index = index
    parts.FinalNode:setVisible(index >= #self.lines)
    if not line then return end

    local speaker, face = line:roleModel(), line:expressionImage()
    parts.Label_Dialog:setText(line:dialog())
    parts.Label_Speaker:setText(speaker and speaker:name() or "")
    parts.Image_Speaker:setVisible(speaker ~= nil)
    if speaker then parts.Image_Speaker:setPicture(face ~= "" and face or speaker:image()) end
    parts.Image_Speaker:setPositionX(line:isLeft() and SPEAKER_INSET or self:getContentSize().width - SPEAKER_INSET)
end

-- `getter` names the function of DataManager_Lua that finds a line by its id.
return function(ids, getter)
    local plot = Screen.create("gui/ui/guide/Plot.json", Plot)
    plot.lines = {}
    for _, id in ipairs(ids) do plot.lines[#plot.lines + 1] = qm.DataManager_Lua[getter](qm.DataManager_Lua, id) end
    plot.parts.Panel_Plot:onTap(function() plot:showLine(plot.index + 1) end)
    plot:showLine(1)
    return plot
end
