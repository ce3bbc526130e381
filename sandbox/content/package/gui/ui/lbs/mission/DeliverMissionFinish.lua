-- The receiver of a mission, at the place where it is handed over. Handing over finishes the mission and pays its
-- reward; the map shows the finished mission's tip when the player is back on it.
local Screen = require("gui.share.screen")
local utils = require("gui.share.utils")
local missions = require("gui.ui.lbs.mission.missions")

local Deliver = {}

function Deliver:deliver()
    local id = self.missionId
    qm.NetworkManager:getInstance():get("task/deliver", tv.compactJson({id = id}), function(reply)
        local data = reply:data()
        if reply:status() ~= 0 or not data then return utils.showMessage(reply:message()) end
        local rewards = qm.RewardList:createWithJson(data.reward)
        rewards:recieveRewards()
        utils.showMessage("獲得 " .. missions.rewardText(rewards))
        qm.LBSMissionManager:getInstance():removeMission(id)
        qm.ObserverManager:postMessage("RemovePOI")
        qm.ObserverManager:postMessage("RefreshMissionButton")
        missions.backToMap(self)
    end)
end

function Deliver:show(targetName)
    local row = qm.LBSMissionManager:getMissionConfig(self.missionId)
    local mission = qm.LBSMissionManager:getInstance():getMission(self.missionId)
    if not row or not mission then
        self.parts.Label_Title:setText(targetName)
        self.parts.Label_Words:setText("這裡沒有要交付的任務。")
        self.parts.Button_Deliver:setVisible(false)
        return
    end
    missions.showPerson(self, row:sendnpc(), row:sendname())
    self.parts.Label_Title:setText(row:title())
    self.parts.Label_Words:setText(row:senddes())
    self.parts.Label_Target:setText(("交付地點：%s　%s"):format(targetName, row:tips()))
    self.parts.Label_Reward:setText("獎勵：" .. missions.rewardText(row:reward()))
end

local function create(missionId, targetName)
    local panel = Screen.create("gui/ui/lbs/mission/DeliverMissionFinish.json", Deliver)
    panel:setName("DeliverMissionFinish")
    panel.missionId = missionId
    panel.parts.Button_Deliver:onTap(function() panel:deliver() end)
    panel.parts.Button_Close:onTap(function() missions.backToMap(panel) end)
    panel:show(targetName or "")
    return panel
end

return {create = create}
