-- The end of a battle, with what the server granted for it. Leaving the panel leaves the battle.
local Screen = require("gui.share.screen")

local TILE_STEP = 120

return function(name, title, stars)
    local registry = qm.LuaManager:getInstance()
    local panel = Screen.create("gui/ui/fight/Result.json")
    panel:setName(name)
    panel.parts.Label_Title:setText(title)
    qm.XingJiUIHelper:getInstance():draw(panel.parts.AtlasLabel_Stars, 3, tonumber(stars))

    local granted = registry:popObject("[model]FightReward")
    local rewards = granted and granted:rewardList():rewards() or {}
    for index, reward in ipairs(rewards) do
        local tile = reward:getIconNode()
        tile:setPosition((index - (#rewards + 1) / 2) * TILE_STEP, 0)
        panel.parts.Node_Rewards:addChild(tile)
    end

    panel.parts.Button_Leave:onTap(function() registry:popObject("[node]FightScene"):removeFromParent() end)
    return panel
end
