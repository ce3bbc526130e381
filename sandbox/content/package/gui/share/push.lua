-- Hears of every server push before its native handler does.
qm.push = {}

-- The payload waits, as JSON text, in the registry under "receivePushNotification".
function qm.push.newPush(code)
    qm.push.latest = {code = code, payload = qm.LuaManager:getInstance():getString("receivePushNotification")}
end

return qm.push
