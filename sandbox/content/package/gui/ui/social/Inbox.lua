-- The latest message of each private chat, and the mail. A tap marks an entry as read.
local Screen = require("gui.share.screen")

local Inbox = {}

local PRIVATE_CHAT = 2

function Inbox:addEntry(name, from, text, isUnread, markRead)
    local row = tv.readLayout("gui/ui/social/InboxRow.json")
    row:setName(name)
    row:find("Label_From"):setText(from)
    row:find("Label_Text"):setText(text)
    row:find("Image_Unread"):setVisible(isUnread)
    row:onTap(function()
        markRead()
        row:find("Image_Unread"):setVisible(false)
    end)
    self.parts.List_Entries:addItem(row)
end

function Inbox:addChats()
    local chats = qm.PrivateChatManager:getInstance()
    for _, contact in ipairs(qm.UserManager:getInstance():getFriendList(PRIVATE_CHAT)) do
        local id = contact:id()
        local latest = chats:getLatestMessage(id)
        if latest then
            self:addEntry("Chat_" .. id, contact:name(), latest:message(), latest:isRead() == 0,
                function() chats:clearMessageQueue(id) end)
        end
    end
end

function Inbox:addMail()
    local box = qm.MailManager:getInstance()
    for _, mail in ipairs(box:mailList()) do
        local id = mail:id()
        self:addEntry("Mail_" .. id, mail:sender(), mail:content(), not mail:isRead(),
            function() box:setMailReaded(id) end)
    end
end

function Inbox:reload()
    self.parts.List_Entries:removeAllItems()
    self:addChats()
    self:addMail()
end

local function create()
    local inbox = Screen.create("gui/ui/social/Inbox.json", Inbox)
    inbox:setName("Inbox")
    inbox.parts.Button_Close:onTap(function() inbox:removeFromParent() end)
    qm.ObserverManager:addObserverString("PrivateChatNewMessage", inbox, function() inbox:reload() end)
    inbox:reload()
    return inbox
end

return {create = create}
