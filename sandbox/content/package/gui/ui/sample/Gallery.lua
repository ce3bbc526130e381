-- A gallery of the sample creatures that needs nothing but the engine.
require("tv.core")
require("tv.editor")

local Actions, Ease = tv.Actions, tv.Ease

local NAMES = {"暖茶仔", "燈籠靈", "圓栗栗", "疊石怪", "月紋蛾", "慢慢蝸", "果凍靈", "夜巡鴞", "紅鉗蟹", "細雨雲", "盆中仙", "泡泡魚"}
local JUMP_HEIGHT = 110
local JUMP_TAG = 1

local Gallery = {}

function Gallery.create()
    local self = tv.extend(tv.readLayout("resource/sample/Gallery.json"), Gallery)
    self.ui = tv.namedChildren(self)
    for index, row in ipairs(self.ui.Creatures:items()) do
        row:find("Name"):setText(NAMES[index])
        row:onTap(function() self:choose(index) end)
    end
    self.ui.Call:onTap(function() self:callCreature() end)
    self.ui.Star:runAction(Actions:forever(Actions:rotateBy(3, 360)))
    self:choose(1)
    return self
end

function Gallery:choose(index)
    self.chosen = index
    self.ui.Figure:setPicture("resource/sample/figure_" .. index .. ".png")
    self.ui.Caption:setText(NAMES[index] .. "在草地上散步")
end

function Gallery:callCreature()
    local nickname = self.ui.Nickname:text()
    self.ui.Caption:setText((nickname ~= "" and nickname or NAMES[self.chosen]) .. "跳起來了！")
    if self.ui.Figure:getActionByTag(JUMP_TAG) then return end

    self.ui.Figure:runAction(Actions:tagged(Actions:sequence({
        Actions:eased(Actions:moveBy(0.3, tv.vec2(0, JUMP_HEIGHT)), Ease.SineOut),
        Actions:eased(Actions:moveBy(0.6, tv.vec2(0, -JUMP_HEIGHT)), Ease.BounceOut),
    }), JUMP_TAG))
end

return Gallery
