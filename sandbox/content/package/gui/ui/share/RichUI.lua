-- Rich text. "[c:9#words]" gives the words the colour of row 9 of the "color" table, and "[o@c:9#words]" outlines
-- them too. Anything else is plain text.
local RichUI = {}

local PLAIN = tv.color(255, 255, 255)
local OUTLINE_WIDTH = 2

local function styleOf(options, font, size)
    local style = {fontName = font, fontSize = size, color = PLAIN}
    for option in options:gmatch("[^@]+") do
        local id = option:match("^c:(.+)")
        local color = id and qm.DataManager_Lua:getColorModel(id)
        if color then style.color = tv.color(color:r(), color:g(), color:b()) end
        if option == "o" then style.outlineWidth = OUTLINE_WIDTH end
    end
    return style
end

function RichUI:addFormatedText(text, font, size)
    local rest = 1
    for first, options, words, after in text:gmatch("()%[([%w:@]+)#(.-)%]()") do
        self:addText(text:sub(rest, first - 1), styleOf("", font, size))
        self:addText(words, styleOf(options, font, size))
        rest = after
    end
    self:addText(text:sub(rest), styleOf("", font, size))
end

return {create = function(width) return tv.extend(tv.RichText:create(width), RichUI) end}
