-- Starts a stage battle between the player's lineup and six wild pets of about its strength.
local Battle = {}

local WILD_SPECIES = {1004, 1011, 1005, 1003, 1006, 1009}

local function wildPets()
    local records = {}
    for index, species in ipairs(WILD_SPECIES) do
        records[index] = {
            id = "wild" .. index, pid = tostring(species), level = 40, isMonster = 1,
            hp = 2400, att = 520, def = 300, speatt = 520, spedef = 300, speed = 300 + 20 * index,
            skill = {[species .. "001"] = {index = 1}},
        }
    end
    return qm.FightPetRegiment:createWithString(tv.compactJson(records))
end

local function playerSide()
    local user = qm.UserManager:getInstance():user()
    local side = user:getFightPetRegiment()
    for index = 0, user:upSkills():size() - 1 do side:addUserSkill(user:upSkills():at(index):id()) end
    return side
end

function Battle.start()
    return Battle.startWith(playerSide())
end

--- Against the wild pets, with the side given.
function Battle.startWith(attacker)
    local defender = wildPets()
    defender:addUserSkill("2201")

    local config = qm.FightConfigModel:create()
    config:set_attacker(attacker)
    config:set_defender(defender)
    config:set_fightType(11)
    config:set_cityId("110")
    config:set_fightId("1")

    local scene = qm.FightScene_Lua:createScene(config)
    tv.Stage:getInstance():runningScene():addChild(scene)
    qm.FightScene_Lua:start(scene)
    return scene
end

return Battle
