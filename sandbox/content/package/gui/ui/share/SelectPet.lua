-- Picks a pet to be spent. It offers the pets stored under "PetList", those that may be spent first, and tells the
-- one that is tapped with "PetSelectedAdvance". Those that may not be spent are shown dimmed, and take no tap.
local Screen = require("gui.share.screen")

local SelectPet = {}

local LISTED_TILE = 11
local CHOSEN = "PetSelectedAdvance"
-- Room about a tile for the frame of the chosen one.
local ITEM_SIZE = 112

local function maySpend(pet, minStars)
    return pet:position() == 0 and not pet:isMineGuard() and not pet:isArenaGuard() and not pet:isAtWork()
        and pet:stair() >= minStars
end

function SelectPet:addTile(pet, minStars, chosenId)
    local tile = qm.JingLingTouXiangPanel:create(LISTED_TILE)
    tile:updateWithData(pet)
    tile:setName("Pet_" .. pet:id())
    tile:setHighlighted(pet:id() == chosenId)
    local spendable = maySpend(pet, minStars)
    tile:setBright(spendable)
    tile:onTap(function()
        if not spendable then return end
        qm.ObserverManager:postMessage(CHOSEN, pet:id())
        self:removeFromParent()
    end)
    local item = tv.Widget:create()
    item:setContentSize(ITEM_SIZE, ITEM_SIZE)
    tile:setAnchorPoint(0.5, 0.5)
    tile:setPosition(ITEM_SIZE / 2, ITEM_SIZE / 2)
    item:addChild(tile)
    self.parts.List_Pets:addItem(item)
end

-- `kind` 1 picks for a star-up; `minStars` is the least that the step asks for.
local function create(kind, minStars, chosenId)
    local screen = Screen.create("gui/ui/share/SelectPet.json", SelectPet)
    screen:setName("gui.ui.share.SelectPet")
    screen.kind = kind
    screen.parts.Label_Need:setText(string.format("至少%d星", minStars or 0))
    screen.parts.Button_Close:onTap(function() screen:removeFromParent() end)

    local pets = qm.LuaManager:getInstance():getObject("PetList")
    for index = 0, (pets and pets:size() or 0) - 1 do
        screen:addTile(pets:at(index), minStars or 0, chosenId or "")
    end
    return screen
end

return {create = create}
