-- The state of the time-limited activities. The sample has one, which counts the diamonds that are spent.
qm.active = qm.active or {diamondsSpent = 0}

function qm.active.XiaoHaoZuanShi(amount)
    qm.active.diamondsSpent = qm.active.diamondsSpent + amount
end
