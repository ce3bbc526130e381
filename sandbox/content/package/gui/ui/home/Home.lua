-- The home screen: the player's figures, and a village whose places lead to the features.
local Screen = require("gui.share.screen")
local showGuideSteps = require("gui.ui.guide.steps")
local places = require("gui.ui.home.places")

local Home = {}

local MUSIC = "2003"
local BUTTON_SOUND = "2011"
local STROLLER_COUNT = 3
local MENU = {width = 340, row = 74, margin = 20}
local SECONDS_BETWEEN_RELOADS = 0.5

local function jump(feature)
    qm.JumpFunction:createWithString(("[2, 4, %d]"):format(feature)):execute()
end

local function onTap(button, action)
    button:onTap(function()
        qm.SoundManager:getInstance():playEffect(BUTTON_SOUND)
        action()
    end)
end

-- The native code calls this when the player's record has changed.
function Home:reloadUI()
    local user = qm.UserManager:getInstance():user()
    if not user then return end
    local parts, experience = self.parts, user:exp()
    parts.Image_Trainer:setPicture(("resource/images/other/login/trainer_%d.png"):format(user:info():sex() == 2 and 2 or 1))
    parts.Label_Name:setText(user:name())
    parts.Label_Level:setText("Lv." .. experience:level())
    parts.Label_Vip:setText("VIP " .. experience:vip())
    parts.Label_energy:setText(experience:energy() .. "/" .. experience:maxEnergy())
    parts.Label_gold:setText(user:wealth():gold())
    parts.Label_diamond:setText(user:wealth():diamond())

    local groove = parts.Panel_Groove:getContentSize()
    local share = math.min(1, experience:exp() / math.max(1, experience:maxExp()))
    parts.Panel_Experience:setContentSize(groove.width * share, groove.height)
end

function Home:menuEntry(feature)
    local info = qm.DataManager_Lua:getUIInfoModel(feature)
    local isOpen = info:checkUserLevel()
    local entry = tv.readLayout("gui/ui/home/MenuEntry.json")
    entry:setName("Jump_" .. feature)
    entry:setTitle(isOpen and info:name() or ("%s  Lv.%d"):format(info:name(), info:level()))
    entry:setBright(isOpen)
    onTap(entry, function()
        self.parts.Panel_Menu:setVisible(false)
        jump(feature)
    end)
    return entry
end

function Home:openMenu(features)
    local menu = self.parts.Image_Menu
    local height = #features * MENU.row + 2 * MENU.margin
    menu:removeAllChildren()
    menu:setContentSize(MENU.width, height)
    for index, feature in ipairs(features) do
        local entry = self:menuEntry(feature)
        entry:setPosition(MENU.width / 2, height - MENU.margin - (index - 0.5) * MENU.row)
        menu:addChild(entry)
    end
    self.parts.Panel_Menu:setVisible(true)
end

function Home:listenToTaps()
    local app = qm.AppController:getInstance()
    for name, features in pairs(places) do
        onTap(self.parts[name], function()
            if #features == 1 then jump(features[1]) else self:openMenu(features) end
        end)
    end
    self.parts.Panel_Menu:onTap(function() self.parts.Panel_Menu:setVisible(false) end)
    onTap(self.parts.Button_Notice, function() app:showNotify(qm.ServerManager:getInstance():currentServerId()) end)
    onTap(self.parts.Button_Inbox, function() Screen.runningScene():addChild(require("gui.ui.social.Inbox").create()) end)
    onTap(self.parts.Button_Activities, function()
        Screen.runningScene():addChild(require("gui.ui.sample.Activities").create())
    end)
    onTap(self.parts.Button_Logout, function() app:logout() end)
end

function Home:letStrollersHop()
    local Actions = tv.Actions
    for number = 1, STROLLER_COUNT do
        self.parts["Image_Stroller_" .. number]:runAction(Actions:forever(Actions:sequence({
            Actions:delay(0.7 * number),
            Actions:eased(Actions:moveBy(0.2, tv.vec2(0, 14)), tv.Ease.SineOut),
            Actions:eased(Actions:moveBy(0.2, tv.vec2(0, -14)), tv.Ease.SineIn),
        })))
    end
end

-- Beside the menu, which thus covers it.
function Home:showGuide()
    local parts = self.parts
    showGuideSteps(self, parts.Panel_Menu:parent(), {{"101", parts.Place_Pets}, {"102", parts.Place_World}})
end

local function create()
    local home = Screen.create("gui/ui/home/Home.json", Home)
    home:setName("Home")
    home:listenToTaps()
    home:letStrollersHop()
    home:reloadUI()
    home:showGuide()
    -- Spending on other screens is not announced.
    home:schedule("reload", SECONDS_BETWEEN_RELOADS, function() home:reloadUI() end)
    qm.SoundManager:getInstance():playMusic(MUSIC)
    qm.AppController:getInstance():purgeCache()
    return home
end

return {create = create}
