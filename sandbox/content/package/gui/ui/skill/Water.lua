-- The water in the ball of the training pop-up: it stands as high as the share of the level's experience, in the
-- colour of the line.
local SIZE = 260
local COLOURS = {{217, 83, 79}, {142, 107, 209}, {243, 201, 105}}
local PLAIN = {66, 176, 166}

local function create(track, percent)
    local water = tv.Widget:create()
    water:setContentSize(SIZE, SIZE)
    local level = tv.ImageView:create()
    level:setFill(tv.color(unpack(COLOURS[track] or PLAIN)), SIZE / 2)
    level:setAnchorPoint(0.5, 0)
    level:setPosition(SIZE / 2, 0)
    level:setContentSize(SIZE, SIZE * math.max(0, math.min(percent, 100)) / 100)
    level:setName("Image_Water")
    water:addChild(level)
    local label = tv.Text:create(tostring(percent) .. "%", "", 30)
    label:setPosition(SIZE / 2, SIZE / 2)
    label:setName("Label_Percent")
    water:addChild(label, 1)
    return water
end

return {create = create}
