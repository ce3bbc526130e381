-- The guide's overlay. It takes its step, and what the hand points at, from the registry.
-- Only a forced step keeps the player from the rest of the screen.
local Screen = require("gui.share.screen")

local Overlay = {}

local DRAG_STEP = 1
local RING_MARGIN = 8
local HAND_REACH = 30
local BUBBLE_GAP = 120
local EDGE = 12

local function screenSize()
    return tv.Stage:getInstance():visibleSize()
end

local function include(box, node)
    local size = node:getContentSize()
    for _, corner in ipairs({node:toWorld(tv.vec2(0, 0)), node:toWorld(tv.vec2(size.width, size.height))}) do
        box.left, box.right = math.min(box.left, corner.x - RING_MARGIN), math.max(box.right, corner.x + RING_MARGIN)
        box.bottom, box.top = math.min(box.bottom, corner.y - RING_MARGIN), math.max(box.top, corner.y + RING_MARGIN)
    end
end

-- Around the node and any caption that sticks out of it.
local function worldBoxOf(node)
    local box = {left = math.huge, right = -math.huge, bottom = math.huge, top = -math.huge}
    include(box, node)
    for _, child in ipairs(node:children()) do
        local isWidget = child.isTouchEnabled ~= nil
        if isWidget and child:isVisible() then include(box, child) end
    end
    box.bottom = math.max(box.bottom, 0)
    return box
end

-- The overlay goes first, so that its parent has room for the next step.
function Overlay:finish()
    local id = self.stepId
    self:removeFromParent()
    qm.GuideManager:getInstance():finishGuide(id)
end

-- Whatever its parent does, the overlay covers the screen.
function Overlay:coverScreen()
    local parent = self:parent()
    if not parent then return end
    local corner, unit = parent:toLocal(tv.vec2(0, 0)), parent:toLocal(tv.vec2(1, 1))
    self:setPosition(corner)
    self:setScale(unit.x - corner.x, unit.y - corner.y)
end

function Overlay:shade(number, left, bottom, right, top)
    local shade = self.parts["Panel_Shade_" .. number]
    shade:setVisible(self.isForced)
    shade:setPosition(left, bottom)
    shade:setContentSize(math.max(0, right - left), math.max(0, top - bottom))
end

-- On the side of the point that has more room. Answers 1 for above and -1 for below.
function Overlay:placeBubble(x, bottom, top)
    local screen, bubble = screenSize(), self.parts.Image_Bubble
    local reach = bubble:getContentSize().width / 2 + EDGE
    local side = bottom + top < screen.height and 1 or -1
    bubble:setPosition(math.max(reach, math.min(screen.width - reach, x)), (side > 0 and top or bottom) + side * BUBBLE_GAP)
    return side
end

function Overlay:surround(box, seconds)
    local screen, parts = screenSize(), self.parts
    local x = (box.left + box.right) / 2
    self:shade(1, 0, 0, screen.width, box.bottom)
    self:shade(2, 0, box.top, screen.width, screen.height)
    self:shade(3, 0, box.bottom, box.left, box.top)
    self:shade(4, box.right, box.bottom, screen.width, box.top)
    parts.Image_Ring:setPosition(x, (box.bottom + box.top) / 2)
    parts.Image_Ring:setContentSize(box.right - box.left, box.top - box.bottom)

    local side = self:placeBubble(x, box.bottom, box.top)
    parts.Image_Hand:setRotation(side > 0 and 180 or 0)
    parts.Image_Hand:setPosition(x, (side > 0 and box.top or box.bottom) + side * (HAND_REACH + 8 * math.sin(6 * seconds)))
end

-- A tap inside the ring finishes the step, and reaches the target as well.
function Overlay:pointAt(target)
    local ring, seconds = self.parts.Image_Ring, 0
    ring:setTouchEnabled(true)
    ring:setSwallowsTouches(false)
    ring:onTap(function() self:finish() end)

    local function follow(elapsed)
        seconds = seconds + elapsed
        local isThere = tv.isAlive(target) and target:isShown()
        self.parts.Panel_Guide:setVisible(isThere)
        if isThere then self:surround(worldBoxOf(target), seconds) end
    end
    follow(0)
    self:schedule("follow", 0, follow)
end

-- The screen finishes this kind of step, once the player has dragged.
function Overlay:showDrag(registry)
    local function point(name)
        local key = "[Double]GuideHand" .. name .. "Pos_"
        return tv.vec2(registry:getDouble(key .. "X"), registry:getDouble(key .. "Y"))
    end
    local from, to, Actions = point("Start"), point("End"), tv.Actions
    self.parts.Image_Ring:setVisible(false)
    self:placeBubble((from.x + to.x) / 2, math.min(from.y, to.y), math.max(from.y, to.y))
    self.parts.Image_Hand:setPosition(from)
    self.parts.Image_Hand:runAction(Actions:forever(Actions:sequence({
        Actions:moveTo(1, to), Actions:delay(0.4), Actions:place(from),
    })))
end

function Overlay:showMessageOnly()
    local screen, parts = screenSize(), self.parts
    parts.Image_Ring:setVisible(false)
    parts.Image_Hand:setVisible(false)
    self:shade(1, 0, 0, screen.width, screen.height)
    for _, part in ipairs({parts.Panel_Shade_1, parts.Image_Bubble}) do
        part:setTouchEnabled(true)
        part:onTap(function() self:finish() end)
    end
end

local function create()
    local registry = qm.LuaManager:getInstance()
    local step, target = registry:getObject("[model]GuideModel"), registry:popObject("[node]GuideHandNode")

    local overlay = Screen.create("gui/ui/guide/Full.json", Overlay)
    overlay:setTouchEnabled(false)
    overlay.stepId, overlay.isForced = step:id(), step:isForced()
    overlay.parts.Label_Message:setText(table.concat(step:messages(), "\n"))
    overlay:schedule("cover", 0, function() overlay:coverScreen() end)

    if step:guideType() == DRAG_STEP then
        overlay:showDrag(registry)
    elseif target then
        overlay:pointAt(target)
    else
        overlay:showMessageOnly()
    end
    return overlay
end

return {create = create}
