-- Battles: a stage battle against six wild pets of about the player's strength, or a battle between any two sides.
local Battle = {}

local STAGE_BATTLE = 11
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

-- The player's lineup with the trainer's skills.
function Battle.playerSide()
    local user = qm.UserManager:getInstance():user()
    local side = user:getFightPetRegiment()
    for index = 0, user:upSkills():size() - 1 do side:addUserSkill(user:upSkills():at(index):id()) end
    return side
end

-- `params` is the JSON text that the result is sent with, if any.
function Battle.fight(attacker, defender, fightType, params)
    local config = qm.FightConfigModel:create()
    config:set_attacker(attacker)
    config:set_defender(defender)
    config:set_fightType(fightType)
    config:set_cityId("110")
    config:set_fightId("1")
    if params then config:set_params(params) end

    local scene = qm.FightScene_Lua:createScene(config)
    tv.Stage:getInstance():runningScene():addChild(scene)
    qm.FightScene_Lua:start(scene)
    return scene
end

-- Against the wild pets, with the side given.
function Battle.startWith(attacker)
    local defender = wildPets()
    defender:addUserSkill("2201")
    return Battle.fight(attacker, defender, STAGE_BATTLE)
end

function Battle.start()
    return Battle.startWith(Battle.playerSide())
end

return Battle
