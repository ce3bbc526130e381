/*
 * Builds what floats over a pet and the actions that show its hits, heals, anger, buffs and
 * skills. Setup runs from init, which makes the bar, to setPet, which the hp and skill refreshes
 * rely on. Numbers and marks are created at once but hidden, placed outside this node in layers
 * found through its parents, and most of them remove themselves when their action ends. So the
 * overlay has to hang under a pet's sprite on the field before they can appear, and the returned
 * actions have to be run.
 */
#include "screens/battle/sprites/FightPetOverlaySprite.h"

#include "core/config/Config.h"
#include "core/tables/ColorModel.h"
#include "core/tables/DataManager.h"
#include "core/utils/Random.h"
#include "engine/actions/Actions.h"
#include "engine/scene/labels/BitmapLabel.h"
#include "engine/scene/labels/TextLabel.h"
#include "game/QualityPictures.h"
#include "game/battle/FightPetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillModel.h"
#include "screens/battle/Stagecraft.h"
#include "screens/battle/sprites/FightPetHpSprite.h"
#include "screens/battle/sprites/FightPetSprite.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"

namespace Quillmoor {
namespace {

using namespace Actions;
using namespace Stagecraft;

constexpr int kAboveAll = 1000;
constexpr float kNumberScale = 1.3F;
constexpr float kCriticalScale = 1.95F;

struct HpPart {
    double seconds;
    double value;
};

/// Each part but the last lies within a fifth of its share of what is left.
std::vector<HpPart> split(double change, bool isCritical, const std::vector<int>& times) {
    // The result is never empty, which showHpChange needs when it reads the first part.
    if (times.empty()) return {{0, change}};
    // A critical hit is one number at the first time, however many times there are.
    const std::size_t count = isCritical ? 1 : times.size();
    std::vector<HpPart> parts;
    double remaining = std::abs(change);
    for (std::size_t index = 0; index < count; ++index) {
        // For -100 at times 3 and 6 the even share is 50 and the spread 10. If the draw is +4, the
        // parts are -54 at 0.3 seconds and -46 at 0.6. The last part takes what is left, so the
        // sum stays exact.
        double part = remaining / static_cast<double>(count - index);
        const int spread = truncated(part / 5);
        if (index + 1 < count) part += Utils::Random::randomInt(-spread, spread);
        remaining -= part;
        parts.push_back({times[index] * 0.1, std::copysign(part, change)});
    }
    return parts;
}

Action* bounceAway() {
    const int x = Utils::Random::randomInt(-30, 30);
    const int y = Utils::Random::randomInt(30, 50);
    return eased(moveBy(0.5, {x, y}), Ease::BounceOut);
}

Action* floatAway(Node* number) {
    // The two factors multiply to 1, so the number returns to its own scale after half a second,
    // just as the bounce ends.
    Action* pulse = sequence({scaleBy(0.25, 1.5F), scaleBy(0.25, 0.6666667F)});
    return targeted(number, sequence({show(), spawn({bounceAway(), pulse}), removeSelf()}));
}

void addBadge(Node& number, FightAttackEffect effect) {
    if (effect != FightAttackEffect::Critical && effect != FightAttackEffect::Advantage) return;
    // The number is a bare node, so the width comes from the label, its first child.
    const float width = number.children().empty() ? 0 : number.children().front()->getContentSize().width;
    Sprite* badge =
        picture(ResourceKind::BattlePicture, effect == FightAttackEffect::Critical ? "BaoJi.png" : "KeZhi.png");
    badge->setAnchorPoint({0.7F, 0.5F});
    badge->setPosition({-width / 2, 0});
    number.addChild(badge, -10);
}

Node* makeSkillBanner(SkillModel* skill) {
    Node* banner = Node::create();
    banner->setCascadesOpacity(true);
    if (auto* tile = JiNengTuBiaoPanel::create(JiNengTuBiaoType::Plain)) {
        tile->updateWithData(skill);
        tile->setTouchEnabled(false);
        tile->setScale(0.4F);
        tile->setAnchorPoint({1, 0.5F});
        banner->addChild(tile, 10);
    }
    Sprite* ribbon = picture(ResourceKind::BattlePicture, "FangZhaoDi.png");
    ribbon->setAnchorPoint({0, 0.5F});
    ribbon->setPosition({-70, 0});
    // The ribbon needs this as well as the banner, since the name is its child and must fade with
    // them.
    ribbon->setCascadesOpacity(true);
    banner->addChild(ribbon);

    TextLabel* name = outlinedLabel(skill->name(), Config::Font::fzzy, 28, 1);
    name->setAnchorPoint({0.4F, 0.5F});
    addCentred(ribbon, name);
    return banner;
}

}  // namespace

bool FightPetOverlaySprite::init() {
    setCascadesOpacity(true);
    hpBar_ = FightPetHpSprite::create();
    addChild(hpBar_);
    factionIcon_ = Sprite::create();
    factionIcon_->setAnchorPoint({1, 0.5F});
    // The icon's right edge touches the left end of the bar, so the bar has to exist first.
    factionIcon_->setPosition({-hpBar_->getContentSize().width / 2, 0});
    addChild(factionIcon_);
    return true;
}

// The pet must have a race, which FightPetSprite checks beforehand. Call it once, as it adds a
// name label each time.
void FightPetOverlaySprite::setPet(FightPetModel* pet) {
    pet_ = pet;
    refreshHpBar();
    if (pet->factionModel()) factionIcon_->setFrame(picture(pet->factionModel()->icon())->frame());

    TextLabel* name = outlinedLabel(pet->race()->chineseName(), Config::Font::cch, 20, 1);
    if (const ColorModel* colour = findRow<ColorModel>(pet->race()->quality())) {
        const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
        name->setColor({channel(colour->r()), channel(colour->g()), channel(colour->b())});
    }
    name->setPosition({0, 25});
    addChild(name);
}

int FightPetOverlaySprite::percentOfHp(double amount) const {
    // The lower limit of 1 avoids a division by zero. An amount of 59 out of 200 gives 29, and a
    // result above 100 is left for the bar to clamp.
    return truncated(amount * 100 / std::max(pet_->getOriginPropertyOfField(PropertyField::Hp), 1));
}

void FightPetOverlaySprite::refreshHpBar() {
    hpBar_->setPercent(percentOfHp(pet_->bareHp()));
    hpBar_->setBuffPercent(percentOfHp(pet_->getBuffPropertyOfField(PropertyField::Hp)));
}

Node* FightPetOverlaySprite::battleLayer() const {
    // The parent is the pet's sprite and its parent is the layer that holds the pets; null while
    // the overlay is detached.
    return parent() ? parent()->parent() : nullptr;
}

Vec2 FightPetOverlaySprite::topOfHead() const {
    const auto* owner = dynamic_cast<FightPetSprite*>(parent());
    // Starts from the pet's position because the numbers lie outside the pet's own node.
    return owner ? owner->position() + owner->sprite()->getSkeletonPosition(PetSkeleton::Top) : Vec2{0, 0};
}

void FightPetOverlaySprite::addToNumberLayer(Node* node, int zOrder) const {
    if (Node* layer = battleLayer() ? battleLayer()->getChildByName(kNumberLayer) : nullptr)
        layer->addChild(node, zOrder);
}

Node* FightPetOverlaySprite::addNumber(double value, const char* font, float scale) const {
    Node* number = Node::create();
    number->setVisible(false);
    number->setScale(scale);
    number->setPosition(topOfHead());
    number->setCascadesOpacity(true);
    // The format always writes the sign and rounds to a whole number, so -33.3 appears as -33.
    number->addChild(BitmapLabel::create(formatText("%+.0f", value), findResource(ResourceKind::BitmapFont, font)));
    addToNumberLayer(number, kAboveAll);
    return number;
}

Action* FightPetOverlaySprite::showDodge() const {
    Sprite* mark = picture(ResourceKind::BattlePicture, "ShanBi.png");
    mark->setAnchorPoint({0.5F, 0});
    mark->setVisible(false);
    mark->setPosition(topOfHead());
    if (battleLayer()) battleLayer()->addChild(mark, kAboveAll);
    return targeted(mark, sequence({show(), bounceAway(), removeSelf()}));
}

Action* FightPetOverlaySprite::showHpChange(double change, FightAttackEffect effect, const std::vector<int>& times) {
    // Done even for a dodge; an action still running on the bar must not write its widths
    // alongside the new animation.
    hpBar_->stopAllActions();
    if (effect == FightAttackEffect::Dodged) return showDodge();

    const bool isCritical = effect == FightAttackEffect::Critical;
    const std::vector<HpPart> parts = split(change, isCritical, times);
    std::vector<Action*> tracks;
    for (const HpPart& part : parts) {
        Node* number = addNumber(part.value, change < 0 ? "ZhanDou_JianXue.fnt" : "ZhanDou_JiaXue.fnt",
                                 isCritical ? kCriticalScale : kNumberScale);
        // The list is empty for the first number alone, so the badge appears once.
        if (tracks.empty()) addBadge(*number, effect);
        tracks.push_back(sequence({delay(part.seconds), floatAway(number)}));
    }
    const int shield = pet_->getBuffPropertyOfField(PropertyField::Hp);
    // The bar goes to the pet's present hp and shield in one movement, starting with the first
    // number. Both are read now, so the model must already hold the outcome of the hit.
    tracks.push_back(sequence(
        {delay(parts.front().seconds), hpBar_->animateByPercent(percentOfHp(pet_->bareHp()), percentOfHp(shield))}));
    return spawn(tracks);
}

Action* FightPetOverlaySprite::showAngerChange(double change) {
    return floatAway(addNumber(change, "ZhanDou_NuQi.fnt", kNumberScale));
}

Action* FightPetOverlaySprite::showBuffText(const std::string& image) {
    if (image.empty()) return nullptr;
    // One sprite is reused for each text and stays in the layer, faded out, between them.
    if (!buffText_) {
        buffText_ = picture("resource/images/share/TouMingBeiJing.png");
        buffText_->setOpacity(0);
        addToNumberLayer(buffText_, 0);
    }
    buffText_->setFrame(picture(image)->frame());
    // Starts 30 below the top of the head, and the action lifts it by the same 30. The place is
    // worked out anew because the pet may have moved.
    buffText_->setPosition(topOfHead() - Vec2{0, 30});
    return targeted(buffText_, sequence({fadeIn(0.2), Actions::moveBy(0.2, {0, 30}), fadeOut(0.2)}));
}

void FightPetOverlaySprite::refreshSkillIcons() {
    // The old icons are kept until the end of the method, to tell which skills were already ready.
    const auto earlier = std::exchange(skillIcons_, {});
    for (const auto& [id, icon] : earlier) icon->removeFromParent();

    for (const SkillModel* skill : pet_->getReadySkills()) {
        Node* icon = makeSkillIcon(*skill);
        // The map's size is the index of the new icon: with a bar 108 wide the icons stand at -54,
        // -28 and -2.
        icon->setPosition({-hpBar_->getContentSize().width / 2 + 26 * static_cast<float>(skillIcons_.size()), -5});
        addChild(icon);
        skillIcons_[skill->id()] = icon;
        if (!earlier.contains(skill->id()))
            flash(icon, "fight/skill/icon.plist", "fight/skill/icon/%03d.png", {0, 10}, 10);
    }
}

Node* FightPetOverlaySprite::makeSkillIcon(const SkillModel& skill) const {
    Sprite* quality = picture(QualityPictures::frame(std::clamp(skill.base()->quality(), 1, 6)));
    quality->setAnchorPoint({0, 0});
    Sprite* icon = picture(skill.base()->icon());
    icon->setScale(0.25F);
    // As a child of the icon, the quality frame shrinks with it to a quarter.
    icon->addChild(quality);
    Sprite* frame = picture(ResourceKind::BattlePicture, "ZhanDou_JiNengTuBiaoHeiKuang.png");
    frame->setAnchorPoint({0, 1});
    addCentred(frame, icon);
    return frame;
}

Action* FightPetOverlaySprite::showSkillIcon(const std::string& skillId) {
    SkillModel* skill = findRow<SkillModel>(skillId);
    Node* stage = battleLayer() ? battleLayer()->parent() : nullptr;
    Node* scene = stage ? stage->parent() : nullptr;
    if (!skill || !scene) return nullptr;

    Node* banner = makeSkillBanner(skill);
    banner->setVisible(false);
    banner->setScale(0.2F);
    // The banner belongs to the scene, two levels above the battle layer, so its place is
    // converted through world coordinates.
    banner->setPosition(scene->toLocal(toWorld({-70, -30})));
    scene->addChild(banner);
    // Takes 0.9 seconds: 0.3 to rise and grow, 0.4 to stand and 0.2 to fade.
    return targeted(banner, sequence({show(), spawn({Actions::moveBy(0.3, {0, 60}), scaleTo(0.3, 1)}), delay(0.4),
                                      fadeOut(0.2), removeSelf()}));
}

}  // namespace Quillmoor
