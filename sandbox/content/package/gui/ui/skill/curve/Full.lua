-- The curve of a line's stage on the trainer tab: the levels passed are lit, the current one half so, and the share
-- of its experience is written above. The guide points at "node_1504".
local LEVELS_A_STAGE = 12
local IDS_A_STAGE = 100
local RISE = 4

local function create(learnId, percent)
    local curve = tv.readLayout("gui/ui/skill/curve/Full.json")
    local parts = tv.namedChildren(curve)
    local level = (tonumber(learnId) or 0) % IDS_A_STAGE
    for i = 1, LEVELS_A_STAGE do
        local dot = parts["Image_Dot_" .. i]
        -- An arc that rises to the middle of the stage.
        dot:setPositionY(dot:position().y + RISE * math.min(i, LEVELS_A_STAGE + 1 - i))
        dot:setOpacity(i < level and 255 or (i == level and 160 or 60))
    end
    parts.Label_Percent:setText(tostring(percent) .. "%")
    return curve
end

return {create = create}
