-- Keeps the pressed point of the map as a favourite place: a name, the tags the player picks, the province and
-- city it lies in. Once the server has kept it, the map hears its id and uploads the map's snapshot for it.
local Screen = require("gui.share.screen")
local utils = require("gui.share.utils")

local FavoriteSave = {}

local TAG_BUTTONS = 4
local CHOSEN = tv.color(120, 180, 255)
local UNCHOSEN = tv.color(255, 255, 255)

local function backToMap(panel)
    panel:removeFromParent()
    qm.MapManager:getInstance():hideTavin()
end

-- The tags in their order, as far as there are buttons.
function FavoriteSave:showTags()
    local tags = {}
    for _, tag in ipairs(qm.HuntManager:getAllFavoriteTag()) do tags[#tags + 1] = tag end
    table.sort(tags, function(a, b) return a:sort() < b:sort() end)
    self.chosen = {}
    for index = 1, TAG_BUTTONS do
        local button, tag = self.parts["Button_Tag_" .. index], tags[index]
        button:setVisible(tag ~= nil)
        if tag then
            button:setTitle(tag:name())
            button:setColor(UNCHOSEN)
            button:onTap(function()
                self.chosen[tag:id()] = not self.chosen[tag:id()] or nil
                button:setColor(self.chosen[tag:id()] and CHOSEN or UNCHOSEN)
            end)
        end
    end
end

-- The ids as numbers, as the server keeps them.
function FavoriteSave:chosenTags()
    local ids = {}
    for id in pairs(self.chosen) do ids[#ids + 1] = tonumber(id) end
    table.sort(ids)
    return ids
end

function FavoriteSave:save()
    local name = self.parts.TextField_Name:text()
    if name == "" then return utils.showMessage("請為這個地點取個名字") end
    local params = {poiname = name, lat = self.point[1], lng = self.point[2], province = self.province,
                    city = self.city, tags = tv.compactJson(self:chosenTags())}
    qm.NetworkManager:getInstance():get("favorite/add", tv.compactJson(params), function(reply)
        local data = reply:data()
        if reply:status() ~= 0 or not data then return utils.showMessage(reply:message()) end
        qm.MapManager:getInstance():initWithFavoritePlacesString(tv.compactJson(data.favoriteList))
        -- The map uploads its snapshot (which it wrote to `self.snapshot`) for the place that has just been kept.
        qm.ObserverManager:postMessage("SaveFavoriteDone", tostring(data.favorite.id))
        backToMap(self)
    end)
end

-- `point` is {latitude, longitude}, as the map pressed it.
local function create(name, point, province, city, snapshot)
    local panel = Screen.create("gui/ui/lbs/Favorite_Save.json", FavoriteSave)
    panel:setName("Favorite_Save")
    panel.point, panel.province, panel.city, panel.snapshot = point, province, city, snapshot
    panel.parts.TextField_Name:setText(name or "")
    panel.parts.Label_Where:setText(("%s %s　(%.4f, %.4f)"):format(province, city, point[1], point[2]))
    panel.parts.Button_Save:onTap(function() panel:save() end)
    panel.parts.Button_Close:onTap(function() backToMap(panel) end)
    panel:showTags()
    return panel
end

return {create = create}
