-- Hears of every server push before its native handler does.
qm.push = {}

local WORLD_MESSAGE = "2"
local WORLD_CHAT = 1

local function hearWorldMessage(payload)
    local message = qm.ChatModel:createWithString(payload)
    if not message then return end
    message:set_type(WORLD_CHAT)
    qm.WorldChatManager:getInstance():newMessageComing(message)
end

-- The payload waits, as JSON text, in the registry under "receivePushNotification".
function qm.push.newPush(code)
    qm.push.latest = {code = code, payload = qm.LuaManager:getInstance():getString("receivePushNotification")}
    if code == WORLD_MESSAGE then hearWorldMessage(qm.push.latest.payload) end
end

return qm.push
