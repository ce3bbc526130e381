/*
 * Draws hp and shield as two bars that start at the same left edge, the shield one underneath and
 * as wide as both values together. Percentages are turned into widths in one place, for direct
 * changes and for the animation alike.
 */
#include "screens/battle/sprites/FightPetHpSprite.h"

#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "screens/battle/Stagecraft.h"

namespace Quillmoor {
namespace {

constexpr float kMargin = 4;
constexpr float kLeastWidth = 6;
constexpr int kSteps = 10;
constexpr double kStepSeconds = 0.05;

int clamped(int percent) {
    return std::clamp(percent, 0, 100);
}

void setWidth(Node& bar, float width) {
    bar.setContentSize({width, bar.getContentSize().height});
}

}  // namespace

bool FightPetHpSprite::init() {
    // The frame comes first because the bars take their position and width from this sprite's
    // size.
    setFrame(Stagecraft::picture(ResourceKind::BattlePicture, "ZhanDou_XueTiaoDi.png")->frame());
    setCascadesOpacity(true);
    hpBar_ = addBar("ZhanDou_XueTiao.png", 20);
    shieldBar_ = addBar("ZhanDou_XueTiaoLan.png", 10);
    setPercent(100);
    setBuffPercent(0);
    return true;
}

Node* FightPetHpSprite::addBar(const char* picture, int zOrder) {
    Node* bar = NineSlice::create(findResource(ResourceKind::BattlePicture, picture), Rect{{3, 4}, {10, 2}});
    // An empty node stands in, so the bar pointers are never null after init.
    if (!bar) bar = Node::create();
    bar->setAnchorPoint({0, 0.5F});
    bar->setPosition({kMargin, getContentSize().height / 2});
    addChild(bar, zOrder);
    return bar;
}

float FightPetHpSprite::getBarWidth(int percent) const {
    // In a frame 108 wide, 50 percent gives 50 and 3 percent gives the least width of 6. Zero
    // gives 6 too, which is why the setters hide an empty bar.
    return std::max((getContentSize().width - 2 * kMargin) * static_cast<float>(clamped(percent)) / 100, kLeastWidth);
}

void FightPetHpSprite::setPercent(int percent) {
    hpPercent_ = clamped(percent);
    hpBar_->setVisible(hpPercent_ > 0);
    setWidth(*hpBar_, getBarWidth(hpPercent_));
}

// Reads hpPercent_, so call it after setPercent. With hp at 90 and a shield of 30 the sum is held
// at 100 and the bar ends at the frame's edge.
void FightPetHpSprite::setBuffPercent(int percent) {
    shieldBar_->setVisible(percent > 0);
    setWidth(*shieldBar_, getBarWidth(hpPercent_ + clamped(percent)));
}

Action* FightPetHpSprite::animateByPercent(int hpPercent, int shieldPercent) {
    // The starting widths are taken when the action is built, not when it runs; x is hp and y is
    // the shield.
    const Vec2 from{hpBar_->getContentSize().width, shieldBar_->getContentSize().width};
    const Vec2 to{getBarWidth(hpPercent), getBarWidth(clamped(hpPercent) + clamped(shieldPercent))};
    std::vector<Action*> steps;
    for (int step = 1; step <= kSteps; ++step) {
        steps.push_back(Actions::call([this, widths = from + (to - from) * (static_cast<float>(step) / kSteps)] {
            setWidth(*hpBar_, widths.x);
            setWidth(*shieldBar_, widths.y);
        }));
        steps.push_back(Actions::delay(kStepSeconds));
    }
    // The steps change widths alone; the stored percentage and the visibility follow here, so a
    // bar that drops to zero disappears at the end.
    steps.push_back(Actions::call([this, hpPercent, shieldPercent] {
        setPercent(hpPercent);
        setBuffPercent(shieldPercent);
    }));
    return Actions::targeted(this, Actions::sequence(steps));
}

}  // namespace Quillmoor
