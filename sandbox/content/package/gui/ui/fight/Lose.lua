local outcome = require("gui.ui.fight.outcome")

return {create = function(stars) return outcome("Lose", "失敗", stars) end}
