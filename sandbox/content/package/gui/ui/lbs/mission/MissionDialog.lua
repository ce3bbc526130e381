-- A mission offered at a place of the map: who gives it, what it asks and pays. Accepting it takes the place off
-- the map and tells the map, which shows the mission's tip.
local Screen = require("gui.share.screen")
local utils = require("gui.share.utils")
local missions = require("gui.ui.lbs.mission.missions")

local MissionDialog = {}

-- How the dialog is opened: at the giver's place on the map.
local AT_PLACE = 1

function MissionDialog:accept()
    local id = self.missionId
    qm.NetworkManager:getInstance():get("task/accept", tv.compactJson({id = id}), function(reply)
        local data = reply:data()
        if reply:status() ~= 0 or not data then return utils.showMessage(reply:message()) end
        qm.LBSMissionManager:getInstance():addMissionWithString(tv.compactJson(data.task))
        qm.ObserverManager:postMessage("RemovePOI")
        qm.ObserverManager:postMessage("MissionAccept", id)
        qm.ObserverManager:postMessage("RefreshMissionButton")
        missions.backToMap(self)
    end)
end

function MissionDialog:show(placeName, targetName, longitude, latitude)
    local row = qm.LBSMissionManager:getMissionConfig(self.missionId)
    if not row then
        self.parts.Label_Title:setText(placeName)
        self.parts.Label_Words:setText("這個任務已經沒有了。")
        self.parts.Button_Accept:setVisible(false)
        return
    end
    missions.showPerson(self, row:acceptnpc(), row:acceptname())
    self.parts.Label_Title:setText(row:title())
    self.parts.Label_Words:setText(row:acceptdes())
    local target = targetName ~= "" and targetName or row:target()
    local where = (longitude ~= 0 or latitude ~= 0) and (" (%.4f, %.4f)"):format(latitude, longitude) or ""
    self.parts.Label_Target:setText(("目標：%s%s　%s"):format(target, where, row:tips()))
    self.parts.Label_Reward:setText("獎勵：" .. missions.rewardText(row:reward()))
    local held = qm.LBSMissionManager:getInstance():getMission(self.missionId) ~= nil
    self.parts.Button_Accept:setVisible(self.mode == AT_PLACE and not held)
end

local function create(mode, missionId, placeName, targetName, longitude, latitude)
    local panel = Screen.create("gui/ui/lbs/mission/MissionDialog.json", MissionDialog)
    panel:setName("MissionDialog")
    panel.mode = mode
    panel.missionId = missionId
    panel.parts.Button_Accept:onTap(function() panel:accept() end)
    panel.parts.Button_Close:onTap(function() missions.backToMap(panel) end)
    panel:show(placeName or "", targetName or "", longitude or 0, latitude or 0)
    return panel
end

return {create = create}
