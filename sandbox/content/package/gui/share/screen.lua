-- What the sample script screens have in common.
local Screen = {}

function Screen.runningScene()
    return tv.Stage:getInstance():runningScene()
end

-- A root as large as the screen that holds a layout, takes every touch and has the functions of `class`.
-- `screen.parts.Name` is the layout's node of that name.
function Screen.create(layoutFile, class)
    local screen = tv.extend(qm.LuaBasicNode:create(), class or {})
    screen:setAnchorPoint(0, 0)
    screen:setContentSize(tv.Stage:getInstance():visibleSize())
    screen:setTouchEnabled(true)
    screen:addChild(tv.readLayout(layoutFile))
    screen.parts = tv.namedChildren(screen)
    return screen
end

return Screen
