-- How chapters find their way around the scene. Chapter.java describes the paths.
tour = {}

local function textOf(node)
    local getter = node.text or node.title
    return type(getter) == "function" and getter(node) or nil
end

local function matches(node, step)
    if step:sub(1, 1) == "=" then return textOf(node) == step:sub(2) end
    return node:name() == step
end

-- The topmost shown node to which the steps from `index` on lead from `parent`.
local function follow(parent, steps, index)
    local step = steps[index]
    if not step then return parent end

    local children = parent:children()
    local position = tonumber(step:match("^#(%d+)$"))
    if position then
        local child = children[position]
        return child and child:isVisible() and follow(child, steps, index + 1) or nil
    end

    for i = #children, 1, -1 do
        local child = children[i]
        local found = child:isVisible()
            and (matches(child, step) and follow(child, steps, index + 1) or follow(child, steps, index))
        if found then return found end
    end
end

function tour.scene()
    return tv.Stage:getInstance():runningScene()
end

function tour.find(path)
    local steps = {}
    for step in path:gmatch("[^/]+") do steps[#steps + 1] = step end
    return follow(tour.scene(), steps, 1)
end

function tour.isShown(path)
    return tour.find(path) ~= nil
end

function tour.textOf(path)
    return assert(textOf(tour.find(path)), path .. " has no text")
end

-- The node's centre, as shares of the screen from its upper left corner.
function tour.placeOnScreen(path)
    local node = tour.find(path)
    local size = node:getContentSize()
    local centre = node:toWorld({x = size.width / 2, y = size.height / 2})
    local screen = tv.Stage:getInstance():visibleSize()
    return centre.x / screen.width .. " " .. 1 - centre.y / screen.height
end

-- The shown widgets that take touches, a line each: the centre as in placeOnScreen, "field" or "widget", and the
-- name. Only those whose centre lies on the screen.
function tour.touchables()
    local lines = {}
    local screen = tv.Stage:getInstance():visibleSize()
    local function visit(node)
        for _, child in ipairs(node:children()) do
            if child:isVisible() then
                if child.isTouchEnabled and child:isTouchEnabled() then
                    local size = child:getContentSize()
                    local centre = child:toWorld({x = size.width / 2, y = size.height / 2})
                    local across, down = centre.x / screen.width, 1 - centre.y / screen.height
                    if across >= 0 and across <= 1 and down >= 0 and down <= 1 then
                        local kind = child.isEditing and "field" or "widget"
                        lines[#lines + 1] = ("%.4f %.4f %s %s"):format(across, down, kind, child:name())
                    end
                end
                visit(child)
            end
        end
    end
    visit(tour.scene())
    return table.concat(lines, "\n")
end

-- The names of the running scene's shown children, which are the screens and dialogs open on it; the class of one
-- that has no name.
function tour.screens()
    local names = {}
    for _, child in ipairs(tour.scene():children()) do
        if child:isVisible() then names[#names + 1] = child:name() ~= "" and child:name() or tv.typeOf(child) end
    end
    return table.concat(names, " ")
end
