local outcome = require("gui.ui.fight.outcome")

return {create = function(stars) return outcome("Win", "勝利", stars) end}
