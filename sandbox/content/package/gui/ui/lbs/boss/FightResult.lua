-- The end of a fight against a boss: what the server granted, and the share of its hit points that the boss had
-- before the fight and has now.
local outcome = require("gui.ui.fight.outcome")

return {create = function(stars)
    local registry = qm.LuaManager:getInstance()
    local title = ("首領 %d%% → %d%%"):format(registry:getInt("[int]oldPercent"), registry:getInt("[int]newPercent"))
    return outcome("BossResult", title, stars)
end}
