-- Which faction beats which. The battle closes it at a tap on any image that takes touches.
local function create()
    return tv.readLayout("gui/ui/dialogs/AttributeDialog.json")
end

return {create = create}
