-- Stands in for the app's own script screens that recipes/screens.txt lists. It shows what it was opened with.
local Screen = require("gui.share.screen")

local GenericPanel = {}

function GenericPanel:show()
    Screen.runningScene():addChild(self)
end

-- The screen to go back to.
function GenericPanel:setEntrance(entrance)
    self.entrance = entrance
end

local function describe(value)
    if type(value) == "userdata" then return tv.typeOf(value) end
    if type(value) ~= "table" then return tostring(value) end
    local elements = {}
    for i, element in ipairs(value) do elements[i] = describe(element) end
    return "[" .. table.concat(elements, ", ") .. "]"
end

local function create(module, ...)
    local panel = Screen.create("gui/share/GenericPanel.json", GenericPanel)
    local arguments = {}
    for i = 1, select("#", ...) do arguments[i] = describe((select(i, ...))) end

    panel:setName(module)
    panel.parts.Label_Title:setText(module)
    panel.parts.Label_Arguments:setText(table.concat(arguments, ", "))
    panel.parts.Button_Close:onTap(function()
        panel:removeFromParent()
        -- Opened over the map, the panel gives the map back, as the app's own do.
        local map = qm.MapManager:getInstance()
        if map:isOnMap() then map:hideTavin() end
    end)
    return panel
end

-- Makes the module of that name.
return function(module)
    return {create = function(...) return create(module, ...) end}
end
