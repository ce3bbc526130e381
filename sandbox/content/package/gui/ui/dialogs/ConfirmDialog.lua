-- A question with two buttons. Whoever opens it may give "Button_QueDing" a handler of their own.
local Screen = require("gui.share.screen")

local ConfirmDialog = {}

function ConfirmDialog:hideCancel()
    self.parts.Button_QuXiao:setVisible(false)
    self.parts.Button_QueDing:setPositionX(self.parts.Image_Background:getContentSize().width / 2)
end

function ConfirmDialog:showDetailedInfo(detail)
    self.parts.Label_XiaoWenZi:setText(detail)
end

function ConfirmDialog:show()
    Screen.runningScene():addChild(self)
end

local function create(message)
    local dialog = Screen.create("gui/ui/dialogs/ConfirmDialog.json", ConfirmDialog)
    local function close() dialog:removeFromParent() end
    dialog:setName("ConfirmDialog")
    dialog.parts.Label_DaWenZi:setText(message)
    dialog.parts.Button_QueDing:onTap(close)
    dialog.parts.Button_QuXiao:onTap(close)
    return dialog
end

return {create = create}
