-- The player's guild. The sample keeps only the contribution, which the native code reads from the registry.
qm.guild = qm.guild or {}

function qm.guild.addContribution(amount)
    local registry = qm.LuaManager:getInstance()
    registry:pushInt("user.contribution", registry:getInt("user.contribution") + amount)
end
