-- How a script's screen shows its steps of the guide, as GuideHelper does for the native ones.
local OVERLAY = "node_guide_exist"

local function place(parent, id, target)
    if parent:getChildByName(OVERLAY) or not qm.GuideManager:getInstance():isAvailable(id) then return end
    local registry = qm.LuaManager:getInstance()
    registry:pushObject("[model]GuideModel", qm.DataManager_Lua:getGuideModel(id))
    registry:pushObject("[node]GuideHandNode", target)
    local overlay = require("gui.ui.guide.Full").create()
    overlay:setName(OVERLAY)
    parent:addChild(overlay)
end

-- `steps` lists pairs of a step's id and its target. The first that is due shows, now and whenever one is finished.
return function(screen, parent, steps)
    local function placeAll()
        for _, step in ipairs(steps) do place(parent, step[1], step[2]) end
    end
    qm.ObserverManager:addObserver(qm.GuideManager:messageKey(), screen, placeAll)
    placeAll()
end
