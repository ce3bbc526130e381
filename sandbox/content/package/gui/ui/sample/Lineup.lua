-- Opens the lineup screen of ordinary battles; confirming starts a battle of the arranged lineup against wild pets.
local Battle = require("gui.ui.sample.Battle")

local Lineup = {}

local function fight(scene)
    local lineup = scene:getEmbattleInfo()
    local side = qm.FightPetRegiment:createWithEmbattleInfo(lineup)
    for index = 0, lineup:skills():size() - 1 do side:addUserSkill(lineup:skills():at(index):id()) end
    Lineup.friends = scene:getFriends()
    scene:removeFromParent()
    return Battle.startWith(side)
end

function Lineup.open()
    local scene = qm.EmbattleScene:create()
    if not scene:init(1) then return nil end
    scene:setFightCallback(fight)
    tv.Stage:getInstance():runningScene():addChild(scene)
    return scene
end

return Lineup
