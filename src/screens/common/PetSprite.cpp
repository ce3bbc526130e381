/*
 * Draws a species from its frame sheets, stands it on its foot and plays its animations. Given a
 * race, every create function leads to initWithLook, which stores the view and sheet name, loads
 * the idle frames and sets the anchor from the skeleton. Other animations are loaded when first
 * asked for, a whole sheet at a time, into animations_. Skeleton points have their y measured
 * downwards from the picture's top, so the code flips y wherever it places something by them.
 */
#include "screens/common/PetSprite.h"

#include "core/tables/Resources.h"
#include "core/utils/EncryptManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Layout.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/pets/tables/SimpleRaceModel.h"

namespace Quillmoor {
namespace {

using AnimationType = PetSprite::AnimationType;

constexpr double kShadowScale = 0.59;

struct AnimationWords {
    std::string_view frameWord;
    /// The animations of one group share a sheet.
    std::string_view sheetGroup;
};

// Indexed by the values of AnimationType, so the order must match the enum. Attack, Defend and
// Skill have frame names of their own but share the "Fight" sheet.
constexpr std::array<AnimationWords, 5> kAnimationWords{
    {{"Idle", "Idle"}, {"Attack", "Fight"}, {"Defend", "Fight"}, {"Skill", "Fight"}, {"XiuXian", "Ease"}}};

std::size_t indexOf(AnimationType type) {
    return static_cast<std::size_t>(type);
}

// A type beyond the table gives two empty words instead of a read past its end.
AnimationWords wordsOf(AnimationType type) {
    return indexOf(type) < kAnimationWords.size() ? kAnimationWords[indexOf(type)] : AnimationWords{};
}

const char* viewWord(bool isFront) {
    return isFront ? "Front" : "Back";
}

std::string framePrefix(const std::string& name, AnimationType type, bool isFront) {
    return formatText("%s/%s/%s/", name, viewWord(isFront), wordsOf(type).frameWord);
}

const RaceLook::Skeleton& skeletonOf(const RaceLook& look, bool isFront) {
    return isFront ? look.frontSkeleton() : look.backSkeleton();
}

}  // namespace

PetSprite* PetSprite::createWithModel(PetModel* pet, bool isFront) {
    return makeIf<PetSprite>([=](PetSprite& sprite) { return sprite.initWithModel(pet, isFront); });
}

PetSprite* PetSprite::createWithRace(RaceModel* race, bool isFront) {
    return makeIf<PetSprite>([=](PetSprite& sprite) { return sprite.initWithRace(race, isFront); });
}

PetSprite* PetSprite::createWithSimpleRace(SimpleRaceModel* race, bool isFront) {
    return makeIf<PetSprite>([=](PetSprite& sprite) { return sprite.initWithSimpleRace(race, isFront); });
}

std::string PetSprite::getPlist(const std::string& name, AnimationType type, bool isFront) {
    return findResource(ResourceKind::PetAnimation,
                        formatText("%s_%s_%s.plist", name, viewWord(isFront), wordsOf(type).sheetGroup));
}

std::string PetSprite::getFrameKeyFormat(const std::string& name, AnimationType type, bool isFront) {
    return framePrefix(name, type, isFront) + "%d";
}

bool PetSprite::initWithModel(PetModel* pet, bool isFront) {
    // The result is not checked: a null pet or a failed race still gives a sprite, only without
    // frames, and model_ is set either way.
    initWithRace(pet ? pet->race() : nullptr, isFront);
    model_ = pet;
    return true;
}

bool PetSprite::initWithRace(RaceModel* race, bool isFront) {
    // Set before initWithLook, because loadSheet names the race in its log and addShadow reads its
    // skeleton.
    race_ = race;
    if (!race || !initWithLook(*race, isFront)) return false;
    addShadow();
    return true;
}

bool PetSprite::initWithSimpleRace(SimpleRaceModel* race, bool isFront) {
    return race && initWithLook(*race, isFront);
}

PetSprite* PetSprite::clone() const {
    return model_ ? createWithModel(model_, isFront_) : nullptr;
}

bool PetSprite::initWithLook(const RaceLook& look, bool isFront) {
    // The view and the stem must be in place before the idle frames are fetched, since both the
    // sheet's path and the frame names are built from them.
    isFront_ = isFront;
    sheetStem_ = look.name();
    animations_ = {};

    const Frames* idle = getFramesOfAnimationType(AnimationType::Idle);
    if (!idle) return false;
    const RaceLook::Skeleton& skeleton = skeletonOf(look, isFront);
    // A back view needs the front skeleton too. Past this check the chosen skeleton has at least
    // its foot, so front() is valid below.
    if (look.frontSkeleton().empty() || skeleton.empty()) {
        logLine("[Error] 精灵骨骼数据没配: race=%s", look.id());
        return false;
    }
    if (!initWithFrames(*idle)) return false;

    const Size size = getContentSize();
    const Vec2 foot = skeleton.front();
    // The anchor is a fraction of the picture, counted from the bottom left. In a picture of 200
    // by 100, a foot at (80, 90) gives (0.4, 0.1).
    setAnchorPoint({foot.x / size.width, (size.height - foot.y) / size.height});
    return true;
}

void PetSprite::addShadow() {
    shadow_ = Sprite::create(findResource(ResourceKind::BattlePicture, "ZhanDou_JiaoXiaYingZi.png"));
    if (!shadow_) return;
    const Vec2 foot = skeletonOf(*race_, isFront_).front();
    shadow_->setScale(static_cast<float>(race_->shadow() * kShadowScale));
    // The same foot in the sprite's own coordinates, so the shadow's place coincides with the
    // anchor. The child order of -1 draws it behind the body.
    shadow_->setPosition({foot.x, getContentSize().height - foot.y});
    addChild(shadow_, -1);
}

const PetSprite::Frames* PetSprite::getFramesOfAnimationType(AnimationType type) {
    if (indexOf(type) >= kAnimationTypes || (type == AnimationType::XiuXian && !isFront_)) return nullptr;

    // A reference into animations_, so the loop below fills what the last line returns. Asking for
    // Attack also collects Defend and Skill from the same sheet. After a failed load the entry
    // stays unset, and the next call tries again.
    const std::optional<Frames>& frames = animations_[indexOf(type)];
    if (!frames && loadSheet(type)) {
        for (std::size_t index = 0; index < kAnimationTypes; ++index) {
            const bool isOnSheet = kAnimationWords[index].sheetGroup == wordsOf(type).sheetGroup;
            if (isOnSheet && !animations_[index]) collectFrames(static_cast<AnimationType>(index));
        }
    }
    return frames ? &*frames : nullptr;
}

bool PetSprite::loadSheet(AnimationType type) const {
    const std::string sheet = getPlist(sheetStem_, type, isFront_);
    if (sheet.empty()) {
        logLine("[Error] 分帧图不存在: race=%s", race_ ? race_->id() : "");
        return false;
    }
    const std::string picture = sheet.substr(0, sheet.rfind(".plist")) + ".png.gc";
    Texture* texture = EncryptManager::getInstance()->loadTexture(picture);
    if (!texture) {
        logLine("[Error] 分帧图读取失败: %s", picture);
        return false;
    }
    SpriteFrameCache::getInstance()->addSheet(sheet, texture);
    return true;
}

void PetSprite::collectFrames(AnimationType type) {
    const std::string prefix = framePrefix(sheetStem_, type, isFront_);
    Frames& frames = animations_[indexOf(type)].emplace();
    // The list's size is the next frame number, so numbers must run from 0 without a gap: with 0,
    // 1 and 3 on the sheet, two frames are collected.
    while (SpriteFrame* frame = SpriteFrameCache::getInstance()->find(prefix + std::to_string(frames.size()))) {
        frames.emplace_back(frame);
    }
}

Action* PetSprite::actionOfAnimationType(AnimationType type, double scale) {
    // An empty sprite has no idle frames to go back to, and would be left showing the last frame.
    const Frames* frames = totalFrames() > 0 ? getFramesOfAnimationType(type) : nullptr;
    if (!frames) return nullptr;
    // Idling stops first, so that two animations do not set the picture at once. A scale of 2
    // halves the time of each frame.
    return Actions::sequence({
        actionOfStopIdle(),
        Actions::targeted(this, Actions::animate(*frames, secondsPerFrame() / scale)),
        actionOfStartIdle(),
    });
}

Action* PetSprite::actionOfStartIdle() {
    // Targeted, so the call still acts on this sprite when another node runs the sequence.
    return Actions::targeted(this, Actions::call([this] { startIdleAnimation(); }));
}

Action* PetSprite::actionOfStopIdle() {
    return Actions::targeted(this, Actions::call([this] { stopIdleAnimation(); }));
}

void PetSprite::startIdleAnimation() {
    if (totalFrames() > 0) playAnimationForever();
}

void PetSprite::playAnimationWithEaseForever() {
    if (totalFrames() == 0) return;
    runAction(Actions::forever(
        Actions::sequence({animation(), actionOfAnimationType(AnimationType::XiuXian), animation(), animation()})));
}

Vec2 PetSprite::getSkeletonPosition(PetSkeleton point) const {
    if (!race_) return {0, 0};
    const RaceLook::Skeleton& skeleton = skeletonOf(*race_, isFront_);
    const auto index = static_cast<std::size_t>(point);
    if (index >= skeleton.size()) return {0, 0};
    // Measured from the foot with y turned upwards: at scale 1, a foot at (80, 90) and a top at
    // (80, 20) give (0, 70).
    return (skeleton[index] - skeleton.front()) * Vec2{scaleX(), -scaleY()};
}

void PetSprite::setShadowVisible(bool visible) {
    if (shadow_) shadow_->setVisible(visible);
}

Layout* PetSprite::enableTouch() {
    if (touchArea_) return touchArea_;
    // The side point lies left of the foot.
    const float halfWidth = -3 * getSkeletonPosition(PetSkeleton::Side).x;
    const Size size = getContentSize();
    touchArea_ = Layout::create();
    // Reaches three times the side point's distance to either side of the foot, and up to the top
    // point. At scale 1, a side point 20 to the left gives a width of 120.
    touchArea_->setContentSize({2 * halfWidth, getSkeletonPosition(PetSkeleton::Top).y});
    touchArea_->setPosition({anchorPoint().x * size.width - halfWidth, anchorPoint().y * size.height});
    touchArea_->setTouchEnabled(true);
    addChild(touchArea_);
    return touchArea_;
}

}  // namespace Quillmoor
