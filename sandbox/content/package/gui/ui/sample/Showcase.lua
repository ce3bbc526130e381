-- The common nodes side by side: a grid, and one picture plain, grey and masked, beside a frame animation.
local Screen = require("gui.share.screen")

local SAMPLES = "resource/effects/samples/"
local PICTURE = SAMPLES .. "meadow.png"
local CELLS = 12

local function createCell(index)
    local cell = tv.ImageView:create("resource/sample/figure_" .. index .. ".png")
    cell:setName("Cell_" .. index)
    cell:setAnchorPoint(0, 0)
    cell:setContentSize(130, 130)
    return cell
end

local function fillGrid(view)
    local grid = qm.GridListView:create()
    grid:initWithScrollView(view)
    grid:setItemModel(createCell(1))
    grid:setItemMargin(15, 10)
    grid:setGlobalMargin(15, 0)
    grid:setCountEachRow(3)
    for index = 1, CELLS do grid:pushBackCustomItem(createCell(index), false) end
    grid:relayout()
end

local function create()
    local screen = Screen.create("gui/ui/sample/Showcase.json")
    local function showAbove(caption, sprite)
        local place = caption:position()
        sprite:setPosition(place.x, place.y + 110)
        screen:addChild(sprite)
    end

    local ring = qm.UIEffectSprite:create(SAMPLES .. "ring.plist", "ring/%03d.png")
    fillGrid(screen.parts.Scroll_Grid)
    showAbove(screen.parts.Label_Plain, tv.Sprite:create(PICTURE))
    showAbove(screen.parts.Label_Grey, qm.ExtraEffectSprite:createGreySprite(PICTURE))
    showAbove(screen.parts.Label_Masked, qm.MaskedSprite:create(PICTURE, SAMPLES .. "mask.png"))
    showAbove(screen.parts.Label_Effect, ring)
    ring:playAnimationForever()
    return screen
end

return {create = create}
