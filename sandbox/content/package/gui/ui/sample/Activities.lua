-- A plain panel of three activities: the first achievement that waits for its reward, the player's own boss with the
-- hit points it has left, and the gold draw.
local Screen = require("gui.share.screen")
local Battle = require("gui.ui.sample.Battle")

local Activities = {}

local FINISHED = 1
local WORLD_BOSS_BATTLE = 61
local GOLD_DRAW = "10001"
local SECONDS_BETWEEN_RELOADS = 0.5

local function enable(button, isEnabled)
    button:setEnabled(isEnabled)
    button:setBright(isEnabled)
end

local function row(panel, name)
    local found = panel.parts[name]
    return found:find("Label_State"), found:find("Button_Act")
end

local function rewardText(list)
    local parts = {}
    for _, reward in ipairs(list:rewards()) do parts[#parts + 1] = reward:chineseName() .. "×" .. reward:count() end
    return table.concat(parts, "、")
end

local function claimable()
    local list = qm.AchievementManager:getInstance():achievements()
    for index = 0, (list and list:size() or 0) - 1 do
        local achievement = list:at(index)
        if achievement:stat() == FINISHED then return achievement end
    end
end

function Activities:showAchievement()
    local state, button = row(self, "Row_Achievement")
    local achievement = claimable()
    enable(button, achievement ~= nil)
    if self.claimed then
        state:setText("領到 " .. self.claimed)
    elseif achievement then
        local config = achievement:achievementConfig()
        state:setText(("%s  %d/%d"):format(config and config:description() or achievement:id(),
            achievement:finishedCount(), achievement:targetCount()))
    else
        state:setText("沒有待領的成就")
    end
end

function Activities:claim()
    local achievement = claimable()
    if not achievement then return end
    qm.AchievementManager:getInstance():recieveAchievement(achievement:id(), function(rewards, message)
        if not tv.isAlive(self) then return end
        self.claimed = #rewards:rewards() > 0 and rewardText(rewards) or message
        self:showAchievement()
    end)
end

function Activities:showBoss()
    local state, button = row(self, "Row_Boss")
    local boss = qm.BossManager:getInstance():getBossById("")
    local isAlive = boss ~= nil and not boss:isDead()
    enable(button, isAlive)
    if not boss then
        state:setText(self.bossAsked and "沒有召喚的首領" or "")
    else
        state:setText(("%s  剩餘 %d%%"):format(boss:name(), boss:hpPercent()))
    end
end

function Activities:fightBoss()
    local boss = qm.BossManager:getInstance():getBossById("")
    if not boss or boss:isDead() then return end
    local params = tv.compactJson({boss = boss:id()})
    Battle.fight(Battle.playerSide(), boss:getFightPetRegiment(), WORLD_BOSS_BATTLE, params)
end

function Activities:showDraw()
    local state = row(self, "Row_Draw")
    local kind = qm.DataManager_Lua:getLotteryModel(GOLD_DRAW)
    if not kind then return state:setText("") end
    local isFree = kind:canFree() and kind:nextFreeTime() <= qm.TimeManager:getInstance():now()
    local status = isFree and "免費" or "付費"
    state:setText(("%s  %s  已抽 %d 次%s"):format(kind:name(), status, kind:totalNum(),
        self.drawn and ("  得到 " .. self.drawn) or ""))
end

function Activities:draw()
    local params = tv.compactJson({id = GOLD_DRAW})
    qm.NetworkManager:getInstance():get("draw/single", params, function(reply)
        local data = reply:data()
        if not data then return end
        qm.UserManager:getInstance():user():initLottoryWithJson(data)
        -- The draw is the player's even when the panel has been closed meanwhile.
        if not tv.isAlive(self) then return end
        self.drawn = rewardText(qm.RewardList:createWithJson(data.reward))
        self:showDraw()
    end)
end

function Activities:reload()
    self:showAchievement()
    self:showBoss()
    self:showDraw()
end

local function create()
    local panel = Screen.create("gui/ui/sample/Activities.json", Activities)
    panel:setName("Activities")
    panel.parts.Button_Close:onTap(function() panel:removeFromParent() end)
    select(2, row(panel, "Row_Achievement")):onTap(function() panel:claim() end)
    select(2, row(panel, "Row_Boss")):onTap(function() panel:fightBoss() end)
    select(2, row(panel, "Row_Draw")):onTap(function() panel:draw() end)

    -- The answers may come after the panel has been closed.
    qm.BossManager:getInstance():downLoadAll(function()
        if not tv.isAlive(panel) then return end
        panel.bossAsked = true
        panel:showBoss()
    end)
    qm.LotteryManager:getInstance():downloadLotteryInfo(function()
        if tv.isAlive(panel) then panel:showDraw() end
    end)
    panel:reload()
    -- A fight changes the boss from a scene above this one.
    panel:schedule("reload", SECONDS_BETWEEN_RELOADS, function() panel:reload() end)
    return panel
end

return {create = create}
