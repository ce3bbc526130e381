-- The view of a short wait: a row of dots, of which one at a time is lit.
local Screen = require("gui.share.screen")

local DOT_COUNT = 3
local SECONDS_A_DOT = 0.2

local function create(isNetworkWait)
    local view = Screen.create("gui/ui/loading/Small.json")
    view.parts.StatusLabel:setText(isNetworkWait and "連線中" or "載入中")

    local lit = 0
    local function lightNextDot()
        for dot = 0, DOT_COUNT - 1 do view.parts["Image_Dot_" .. dot]:setOpacity(dot == lit and 255 or 90) end
        lit = (lit + 1) % DOT_COUNT
    end
    lightNextDot()
    view:schedule("dots", SECONDS_A_DOT, lightNextDot)
    return view
end

return {create = create}
