#include "core/ui/UIWidget.h"

#include "core/services/DeviceManager.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/ImageView.h"

namespace Quillmoor {
namespace {

constexpr int kBackingZOrder = -100;

const char* pictureOf(UIWidget::Backing type) {
    switch (type) {
        case UIWidget::Backing::DialogBackground: return "resource/images/share/DaTanKuangBeiJing.png";
        case UIWidget::Backing::DarkMask: return "resource/images/share/TanChuangTongYongHeiSeMengBan.png";
        default: return nullptr;
    }
}

}  // namespace

bool UIWidget::initWithJson(const std::string& file) {
    dropRoot();
    const std::string path = file.starts_with('/') ? file : findResource(ResourceKind::None, file);
    Widget* tree = DataManager::getInstance()->getWidget(path);
    if (!tree) return false;
    takeRoot(tree, true);
    return true;
}

bool UIWidget::initWithWidget(Node* tree) {
    const Retained<Widget> adopted = dynamic_cast<Widget*>(tree);
    dropRoot();
    if (!adopted) return false;

    setPosition(adopted->position());
    if (Node* parent = adopted->parent()) {
        parent->addChild(this);
        adopted->removeFromParent();
    }
    adopted->setPosition({0, 0});
    adopted->setAnchorPoint({0, 0});
    adopted->setLocalZOrder(0);
    takeRoot(adopted, false);
    return true;
}

void UIWidget::takeRoot(Widget* tree, bool isLoaded) {
    isLoaded_ = isLoaded;
    tree->setUserData(this);
    attachRoot(tree);
    setAnchorPoint({0, 0});
    initComponents();
}

Node* UIWidget::getChildByName(std::string_view name) const {
    return root() ? root()->find<Widget>(name) : nullptr;
}

void UIWidget::setType(Backing type) {
    Widget* backing = addBacking(type);
    if (!backing) return;
    backing->onTap([self = Weak{this}] {
        if (self) self->onBackingTapped();
    });
}

Widget* UIWidget::addBacking(Backing type) {
    const char* picture = pictureOf(type);
    if (!picture || !root()) return nullptr;
    ImageView* backing = ImageView::create(picture);
    // Stretched over the whole stage, also where a narrow screen shows the dialog's screen further left, so that no
    // touch reaches what lies behind.
    const float margin = DeviceManager::kNarrowSceneShift;
    const Size stage = Stage::getInstance()->visibleSize();
    const Size drawn = backing->getContentSize();
    backing->setAnchorPoint({0, 0});
    backing->setPosition({-margin, 0});
    if (drawn.width > 0 && drawn.height > 0) {
        backing->setScale((stage.width + 2 * margin) / drawn.width, stage.height / drawn.height);
    }
    backing->setTouchEnabled(true);
    root()->addChild(backing, kBackingZOrder);
    return backing;
}

void UIWidget::onBackingTapped() {
    // A copy, since the callback may set another.
    if (const auto callback = closeCallback_) {
        callback();
    } else {
        node()->removeFromParent();
    }
}

void UIWidget::addTouchEventListener(TouchHandler handler) {
    if (Widget* tree = rootWidget()) tree->addTouchEventListener(std::move(handler));
}

void UIWidget::setTouchEnabled(bool enabled) {
    Widget::setTouchEnabled(enabled);
    if (Widget* tree = rootWidget()) tree->setTouchEnabled(enabled);
}

}  // namespace Quillmoor
