-- Shows the pet that the player has just got, stored under "CompletePet", standing and idling. A tap anywhere closes it.
local Screen = require("gui.share.screen")

local GetCompletePet = {}

local SPRITE_SCALE = 1.3
local SEVEN_STARS = 7
local SEVEN_STARS_PICTURE = "234"

local function starsOf(count)
    if count == SEVEN_STARS then return SEVEN_STARS_PICTURE end
    return string.rep("0", count)
end

local function create()
    local screen = Screen.create("gui/ui/choujiang/getCompletePet.json", GetCompletePet)
    screen:setName("gui.ui.choujiang.getCompletePet")
    screen:onTap(function() screen:removeFromParent() end)

    local pet = qm.LuaManager:getInstance():getObject("CompletePet")
    if not pet then return screen end
    local sprite = qm.PetSprite:createWithModel(pet, true)
    if sprite then
        sprite:setScale(SPRITE_SCALE)
        screen.parts.Panel_Pet:addChild(sprite)
        sprite:playAnimationWithEaseForever()
    end
    local race = pet:race()
    screen.parts.Label_Name:setText(race and race:chineseName() or "")
    screen.parts.AtlasLabel_Stars:setText(starsOf(pet:stair()))
    return screen
end

return {create = create}
