/*
 * Builds and animates the banner shown before a skill. init loads a red and a blue banner, a name
 * label and a trainer picture; it must have succeeded before anything else is called, as the other
 * methods use these nodes unchecked. showAction returns one action that runs four tracks together:
 * the slide of the whole node, the sweeps of the name and the picture inside it, and the voice.
 * The slide's first step calls setIsFront, which places the parts where the later moves expect
 * them.
 */
#include "screens/battle/sprites/UserDazhaoEffectSprite.h"

#include "core/config/Config.h"
#include "core/ui/UIEffectSprite.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/labels/TextLabel.h"
#include "game/skills/UserSkillModel.h"
#include "screens/battle/Stagecraft.h"

namespace Quillmoor {
namespace {

using namespace Actions;
using namespace Stagecraft;

float screenWidth() {
    return Stage::getInstance()->visibleSize().width;
}

/// Rushes in half seen, then drifts on by a small fraction of the way as it becomes clear.
Action* sweepIn(float distance, Ease ease, float driftDivisor) {
    // The first 0.1 s leaves time for the slide's opening call to place the parts. For a distance
    // of 360 and a divisor of 30, the part moves 360 in 0.2 s, then 12 more in 0.1 s.
    return sequence({
        delay(0.1),
        spawn({eased(fadeTo(0.2, 130), Ease::CubicIn), eased(moveBy(0.2, {distance, 0}), ease)}),
        spawn({fadeIn(0.1), moveBy(0.1, {distance / driftDivisor, 0})}),
    });
}

}  // namespace

bool UserDazhaoEffectSprite::init(UserGender gender) {
    isBoy_ = gender == UserGender::Boy;
    red_ = addBanner("red");
    blue_ = addBanner("blue");
    if (!red_ || !blue_) return false;
    // The red banner's size stands for both colours when the parts are placed and moved.
    setContentSize(red_->getContentSize());

    name_ = outlinedLabel("", Config::Font::fzzy, 120, 2);
    addChild(name_);
    SpriteFrameCache::getInstance()->addSheet(findResource(ResourceKind::EffectFrames, "fight/userDazhao/body.plist"));
    body_ = picture(formatText("Fight_UserDazhao_body/%s.png", isBoy_ ? "boy" : "girl"));
    addChild(body_);
    return true;
}

UIEffectSprite* UserDazhaoEffectSprite::addBanner(const char* colour) {
    const std::string sheet = findResource(ResourceKind::EffectFrames, formatText("fight/userDazhao/%s.plist", colour));
    // The doubled percent sign survives formatText, so the banner receives a pattern with %03d
    // still in it for the frame number.
    UIEffectSprite* banner = UIEffectSprite::create(sheet, formatText("Fight_UserDazhao_%s/%%03d.png", colour));
    if (!banner) return nullptr;
    banner->setAnchorPoint({0, 0});
    banner->setVisible(false);
    addChild(banner);
    return banner;
}

void UserDazhaoEffectSprite::setIsFront(bool isFront) {
    red_->setVisible(isFront);
    blue_->setVisible(!isFront);
    // One full screen width off, so the equal and opposite move in showAction brings the node to x
    // = 0.
    setPosition({isFront ? screenWidth() : -screenWidth(), 150});

    // Both parts start just outside the banner: in front, their left side touches its right edge;
    // otherwise their right side touches its left edge.
    const Vec2 anchor{isFront ? 0 : 1, 0};
    const float edge = isFront ? getContentSize().width : 0;
    name_->setAnchorPoint(anchor);
    name_->setPosition({edge, 70});
    name_->setOpacity(0);
    body_->setAnchorPoint(anchor);
    body_->setPosition({edge, 0});
}

void UserDazhaoEffectSprite::setSkillName(const std::string& name) {
    name_->setText(name);
}

Action* UserDazhaoEffectSprite::showAction(UserSkillModel* skill, bool isFront) {
    const float inwards = isFront ? -1 : 1;
    const float width = getContentSize().width;
    Action* slide = sequence({
        call([this, isFront, name = skill->name()] {
            setVisible(true);
            setIsFront(isFront);
            setSkillName(name);
        }),
        Actions::moveBy(0.15, {inwards * screenWidth(), 0}),
        call([banner = isFront ? red_ : blue_] { banner->playAnimationOnce(); }),
        delay(0.8),
        eased(Actions::moveBy(0.2, {-inwards * screenWidth(), 0}), Ease::ElasticIn),
        hide(),
    });
    const std::string voice = formatText("peiyin/%s_%s.mp3", skill->musicName(), isBoy_ ? "nan" : "nv");
    return spawn({
        targeted(this, slide),
        targeted(name_, sweepIn(inwards * width * 0.6F, Ease::CubicIn, 30)),
        targeted(body_, sweepIn(inwards * width * 0.95F, Ease::SineIn, 60)),
        playSoundFile(findOptional(ResourceKind::Sound, voice)),
    });
}

}  // namespace Quillmoor
