-- What the mission panels of the map share.
local missions = {}

function missions.backToMap(panel)
    panel:removeFromParent()
    qm.MapManager:getInstance():hideTavin()
end

function missions.rewardText(rewards)
    local parts = {}
    for _, reward in ipairs(rewards and rewards:rewards() or {}) do
        parts[#parts + 1] = reward:chineseName() .. "×" .. reward:count()
    end
    return table.concat(parts, "、")
end

function missions.showPerson(panel, icon, name)
    if icon ~= "" then panel.parts.Image_Giver:setPicture("icon/lbsmission/" .. icon .. ".png") end
    panel.parts.Label_Giver:setText(name)
end

return missions
