-- A place of wild pets on the map: who leads the group and how strong it is. Catching it means beating the group
-- with a lineup of the player's; after the result the place leaves the map and the map comes back.
local Screen = require("gui.share.screen")

local Pet = {}

local CATCH_BATTLE = 1
local ORDINARY_LINEUP = 1
local REMOVE_PLACE = "RemovePOI"

-- Unless the player has left the map meanwhile, as a logout does.
local function backToMap()
    local map = qm.MapManager:getInstance()
    if map:isOnMap() then map:hideTavin() end
end

local function leader(place)
    local pets = place:pets()
    return pets:size() > 0 and pets:at(0) or nil
end

-- Each wild pet keeps its place in the group.
local function wildSide(place)
    local byPosition = qm.ObjectMap:create()
    local pets = place:pets()
    for index = 0, pets:size() - 1 do
        local pet = pets:at(index)
        byPosition:insert(tostring(pet:position()), pet)
    end
    return qm.FightPetRegiment:createWithPetMap(byPosition)
end

-- The group of the place against the lineup, reported as a catch of that appearance and scan.
local function fight(place, lineup)
    local attacker = qm.FightPetRegiment:createWithEmbattleInfo(lineup:getEmbattleInfo())
    local config = qm.FightConfigModel:create()
    config:set_attacker(attacker)
    config:set_defender(wildSide(place))
    config:set_fightType(CATCH_BATTLE)
    config:set_fightId(place:appearId())
    config:set_params(tv.compactJson({scanId = place:scanId()}))

    local battle = qm.FightScene_Lua:createScene(config)
    -- The result panel lets the battle go; the place is taken then, won or lost.
    battle:setStageHandler(function(isOnStage)
        if isOnStage or not qm.MapManager:getInstance():isOnMap() then return end
        if battle:find("Win") or battle:find("Lose") then qm.ObserverManager:postMessage(REMOVE_PLACE) end
        backToMap()
    end)
    tv.Stage:getInstance():runningScene():addChild(battle)
    qm.FightScene_Lua:start(battle)
    return battle
end

function Pet:openLineup()
    local place = self.place
    local lineup = qm.EmbattleScene:create()
    if not lineup:init(ORDINARY_LINEUP) then return end
    local isFighting = false
    lineup:setFightCallback(function(scene)
        isFighting = true
        scene:removeFromParent()
        -- New places pushed while the lineup was open have let this one go: nothing is left to fight.
        if not tv.isAlive(place) then return backToMap() end
        fight(place, scene)
    end)
    -- Leaving the lineup without a fight leaves the place as it is.
    lineup:setStageHandler(function(isOnStage)
        if not isOnStage and not isFighting then backToMap() end
    end)
    self:removeFromParent()
    Screen.runningScene():addChild(lineup)
end

function Pet:show()
    local place = self.place
    local pet = leader(place)
    local race = qm.DataManager_Lua:getRaceModel(place:majorPetRaceId())
    self.parts.Label_Place:setText(place:poiName())
    self.parts.Label_Name:setText(race and race:chineseName() or "無名精靈")
    self.parts.Label_Stars:setText(("%s"):format(("★"):rep(place:star())))
    self.parts.Label_Group:setText(("一群 %d 隻%s"):format(place:pets():size(),
        pet and ("，領頭的 %d 級"):format(pet:level()) or ""))
    if pet then
        local head = qm.JingLingTouXiangPanel:create(1)
        head:updateWithData(pet)
        self.parts.Node_Head:addChild(head)
    end
end

local function create()
    -- The map pushes the tapped place anew at every tap.
    local place = qm.LuaManager:getInstance():getObject("[model]POI")
    local panel = Screen.create("gui/ui/lbs/Pet.json", Pet)
    panel:setName("LBSPet")
    panel.place = place
    panel.parts.Button_Close:onTap(function()
        panel:removeFromParent()
        backToMap()
    end)
    panel.parts.Button_Fight:onTap(function() panel:openLineup() end)
    panel:show()
    return panel
end

return {create = create}
