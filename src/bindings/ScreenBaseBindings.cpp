#include "bindings/Areas.h"
#include "core/nodes/BasicNode.h"
#include "core/nodes/ExtraEffectSprite.h"
#include "core/nodes/MaskedSprite.h"
#include "core/ui/UIEffect.h"
#include "core/ui/UIEffectSprite.h"
#include "core/ui/UIWidget.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Text.h"
#include "screens/common/BasicPopUpNode.h"
#include "screens/common/GridListView.h"
#include "screens/common/XingJiUIHelper.h"
#include "screens/common/tiles/BasicTuBiaoNode.h"

namespace Quillmoor {
namespace {

using Name = const std::string&;

void bindNodes(Module& qm) {
    qm.add<BasicNode, Node>("BasicNode")
        .creatable()
        .method("entrance", &BasicNode::entrance)
        .method("setEntrance", &BasicNode::setEntrance, nullptr)
        .method("music", &BasicNode::music);
    qm.add<BasicPopUpNode, BasicNode>("BasicPopUpNode").creatable().method("init", &BasicPopUpNode::init);
}

void bindSprites(Module& qm) {
    qm.add<AnimationSprite, Sprite>("AnimationSprite")
        .function("createWithFrames", &AnimationSprite::createWithFrames)
        .method("initWithFrames", &AnimationSprite::initWithFrames)
        .method("animation", &AnimationSprite::animation)
        .method("playAnimationOnce", &AnimationSprite::playAnimationOnce, nullptr)
        .method("playAnimationForever", &AnimationSprite::playAnimationForever)
        .method("stopAnimation", &AnimationSprite::stopAnimation)
        .method("speed", &AnimationSprite::speed)
        .method("setSpeed", &AnimationSprite::setSpeed)
        .method("showFrameOfIndex", &AnimationSprite::showFrameOfIndex)
        .method("showDefaultFrame", &AnimationSprite::showDefaultFrame)
        .method("totalFrames", &AnimationSprite::totalFrames);
    qm.add<UIEffectSprite, AnimationSprite>("UIEffectSprite")
        .creatable<Name, Name>()
        .method("init", overload<Name, Name>(&UIEffectSprite::init));
    qm.add<MaskedSprite, Sprite>("MaskedSprite")
        .creatable<Name, Name>()
        .method("init", overload<Name, Name>(&MaskedSprite::init));
    qm.add<ExtraEffectSprite, Sprite>("ExtraEffectSprite")
        .creatable<Name>()
        .function("createWithSpriteFrame", &ExtraEffectSprite::createWithSpriteFrame)
        .function("createGreySprite", &ExtraEffectSprite::createGreySprite)
        .method("setEffect", &ExtraEffectSprite::setEffect, nullptr)
        .method("addEffect", &ExtraEffectSprite::addEffect);
}

void bindScreens(Module& qm) {
    qm.add<UINode, Widget>("UINode")
        .method("node", &UINode::node)
        .method("initWithJson", &UINode::initWithJson)
        .method("initComponents", &UINode::initComponents)
        .method("getPlist", &UINode::getPlist, true)
        .method("getArmature", &UINode::getArmature, true);
    qm.add<UIWidget, UINode>("UIWidget")
        .creatable()
        .method("initWithBinary", &UIWidget::initWithBinary)
        .method("initWithWidget", &UIWidget::initWithWidget)
        .method("setType", &UIWidget::setType)
        .method("setCloseCallBack", &UIWidget::setCloseCallBack, nullptr)
        .method("widget", &UIWidget::widget);
    qm.add<UIEffect>("UIEffect")
        .creatable()
        .method("init", &UIEffect::init)
        .method("loadTexture", &UIEffect::loadTexture)
        .method("initWithUINode", &UIEffect::initWithUINode)
        .method("initWithImageNode", &UIEffect::initWithImageNode)
        .method("initInUINode", &UIEffect::initInUINode)
        .property("effect", &UIEffect::effect, &UIEffect::set_effect)
        .property("refNode", &UIEffect::refNode, &UIEffect::set_refNode)
        .property("autoRelease", &UIEffect::autoRelease, &UIEffect::set_autoRelease)
        .method("setOffset", &UIEffect::setOffset)
        .method("playAnimation", &UIEffect::playAnimation, nullptr);
}

void bindCommonWidgets(Module& qm) {
    qm.add<GridListView, ScrollView>("GridListView")
        .creatable()
        .method("items", &GridListView::items)
        .method("initWithScrollView", &GridListView::initWithScrollView)
        .method("setItemModel", &GridListView::setItemModel)
        .method("setItemMargin", &GridListView::setItemMargin)
        .method("setGlobalMargin", &GridListView::setGlobalMargin)
        .method("setCountEachRow", &GridListView::setCountEachRow)
        .method("pushBackCustomItem", &GridListView::pushBackCustomItem, true)
        .method("insertCustomItem", &GridListView::insertCustomItem)
        .method("removeItem", overload<int>(&GridListView::removeItem))
        .method("removeItem", overload<Node*>(&GridListView::removeItem))
        .method("removeAllItems", &GridListView::removeAllItems)
        .method("getItemCount", &GridListView::getItemCount)
        .method("scrollToPercentVertical", &GridListView::scrollToPercentVertical)
        .method("scrolledToBottom", &GridListView::scrolledToBottom)
        .method("relayout", &GridListView::relayout);
    qm.add<BasicTuBiaoNode, UIWidget>("BasicTuBiaoNode")
        .method("initWithNode", &BasicTuBiaoNode::initWithNode)
        .method("setCountVisible", &BasicTuBiaoNode::setCountVisible)
        .method("setPureMode", &BasicTuBiaoNode::setPureMode);
    qm.add<XingJiUIHelper>("XingJiUIHelper")
        .singleton()
        .method("draw", overload<TextWidget*, int, int>(&XingJiUIHelper::draw))
        .method("draw", overload<TextWidget*, int>(&XingJiUIHelper::draw));
}

}  // namespace

void bindScreenBases(Module& qm) {
    bindNodes(qm);
    bindSprites(qm);
    bindScreens(qm);
    bindCommonWidgets(qm);
}

}  // namespace Quillmoor
