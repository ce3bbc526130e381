/*
 * Wraps a rich text node that a script creates: init loads it and adds it as a child, and text and
 * blanks then go into it. Call adjustToRealHeight after the last of them, or this node's size will
 * not match the content.
 */
#include "core/script/RichUI.h"

#include "core/script/LuaManager.h"
#include "engine/widgets/RichText.h"

namespace Quillmoor {

bool RichUI::init(int width) {
    richText_ = dynamic_cast<RichText*>(LuaManager::getInstance()->loadNodeFromFile("gui.ui.share.RichUI", {width}));
    addChild(richText_);
    return richText_ != nullptr;
}

void RichUI::addFormatedText(const std::string& text, const std::string& fontPath, int fontSize) {
    // The key is shared, so each call sets it anew to the text being filled.
    LuaManager::getInstance()->pushObject("richui", richText_);
    Script::Value{richText_}.callMethod("addFormatedText", text, fontPath, fontSize);
}

void RichUI::addBlank(int width, int height) {
    Node* blank = Node::create();
    blank->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    richText_->addNode(blank);
}

void RichUI::adjustToRealHeight() {
    richText_->doLayout();
    setContentSize(richText_->realSize());
}

}  // namespace Quillmoor
