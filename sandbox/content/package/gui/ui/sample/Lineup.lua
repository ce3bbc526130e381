-- Opens the lineup screen of ordinary battles; confirming starts a battle of the arranged lineup against wild pets.
local Battle = require("gui.ui.sample.Battle")

local Lineup = {}

local function fight(scene)
    -- The side takes the lineup's trainer skills with its pets.
    local side = qm.FightPetRegiment:createWithEmbattleInfo(scene:getEmbattleInfo())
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
