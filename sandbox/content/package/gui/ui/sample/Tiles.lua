-- Every kind of tile in each of its types, with the signed-in player's belongings.
local Tiles = {}

local tables = qm.DataManager_Lua

local function shown(class, type, ...)
    local tile = class:create(type)
    tile:updateWithData(...)
    return tile
end

local function after(tile, change, ...)
    tile[change](tile, ...)
    return tile
end

local function petRow(bag)
    local Tile, pet = qm.JingLingTouXiangPanel, bag:getByPosition(1)
    return {
        shown(Tile, 1, pet), shown(Tile, 11, pet), shown(Tile, 11, bag:getPetById("p7")),
        after(shown(Tile, 12, bag:getByPosition(3)), "setHpPercent", 60),
        after(shown(Tile, 15, bag:getByPosition(2)), "setGrey"),
        after(shown(Tile, 17, bag:getByPosition(5)), "setCount", 2, 1),
        tables:getPetChipModel(101002):getIconNode(), shown(Tile, 16, "101010"),
    }
end

local function itemRow()
    local Tile, fruit = qm.WuPinTuBiaoPanel, qm.ItemManager:getInstance():getItemById("301002"):itemTemplate()
    local cost = qm.ConditionList:createWithString("[[2, 2, 301004, 5]]"):conditions()[1]
    local rewards = qm.RewardList:createWithString("[[1, 4, 50], [2, 305001, 1]]"):rewards()
    return {
        shown(Tile, 1, fruit), shown(Tile, 2, fruit), shown(Tile, 3, fruit, 5), shown(Tile, 4, fruit, 5),
        after(shown(Tile, 2, fruit), "doGrey"), cost:getIconNode(), rewards[1]:getIconNode(), rewards[2]:getIconNode(),
    }
end

local function skillRow(bag)
    local Tile, pet, book = qm.JiNengTuBiaoPanel, bag:getByPosition(1), tables:getSkillBookModel(400009)
    local chip = qm.ItemManager:getInstance():getItemById("500001"):itemTemplate()
    return {
        shown(Tile, 1, pet:getSkillByIndex(1)), shown(Tile, 1, pet:getSkillByIndex(2)),
        shown(Tile, 3, tables:getSkillModel(1012001)), shown(Tile, 4, book),
        after(shown(Tile, 1, pet:getSkillByIndex(1)), "setGrey"), shown(Tile, 6, book),
        shown(Tile, 2, chip), shown(Tile, 5, chip),
    }
end

local function equipmentRow()
    local Tile, cache = qm.ZhuangBeiTuBiaoPanel, qm.EquipmentCache:getInstance()
    return {
        shown(Tile, 0, cache:getById("e2")), shown(Tile, 1, cache:getById("e1")),
        shown(Tile, 1, tables:getEquipmentTemplateModel(200054), 40, 5),
        qm.BaseReward:createWithString("[16, 200033]"):getIconNode(),
        after(shown(Tile, 1, cache:getById("e3")), "setGray"), tables:getEquipmentChipModel(600051):getIconNode(),
    }
end

function Tiles.create()
    local bag = qm.UserManager:getInstance():user():petBag()
    local sheet = tv.TouchShield:create({r = 47, g = 59, b = 84})
    sheet:setName("Tiles")

    for row, tiles in ipairs({petRow(bag), itemRow(), skillRow(bag), equipmentRow()}) do
        for column, tile in ipairs(tiles) do
            tile:setName("Tile_" .. row .. "_" .. column)
            tile:setAnchorPoint(0, 0)
            tile:setPosition(114 * column - 84, 640 - 146 * row)
            sheet:addChild(tile)
        end
    end

    for place, isFront in ipairs({false, true}) do
        local sprite = qm.PetSprite:createWithModel(bag:getByPosition(1), isFront)
        sprite:setPosition(1030, 260 * place - 180)
        sprite:playAnimationWithEaseForever()
        sheet:addChild(sprite)
    end
    return sheet
end

return Tiles
