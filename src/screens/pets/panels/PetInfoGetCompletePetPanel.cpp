/*
 * Builds a pop-up that sets a pet beside its previous star stage and animates the difference. init
 * loads the layout and prepares the touch shield, the background, the title and the empty number
 * labels. addPetBasciThing then stores both stages and drives the rest: the stats are copied into
 * two arrays, the labels and changes are laid out from these, and numScroll rolls the numbers half
 * a second later. The stats, stars, title and hint hang on backGound_, so it has to exist before
 * addToBackground is called.
 */
#include "screens/pets/panels/PetInfoGetCompletePetPanel.h"

#include "core/config/Config.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "core/timers/AddNum.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/PetSprite.h"

namespace Quillmoor {
namespace {

using Animation = PetSprite::AnimationType;

constexpr const char* kLayout = "JingLing_HuoDeZhengTiJingLing.json";
constexpr const char* kBackground = "DaTanKuangBeiJing.png";
constexpr int kShieldZOrder = -100;
constexpr int kBackgroundZOrder = -10;
constexpr int kItemZOrder = 10;
// One below the item order, so the light is drawn behind the pet's sprite.
constexpr int kLightZOrder = 9;
/// The narrow screens' shift of the background.
constexpr Vec2 kNarrowBackgroundShift{-25, 0};

constexpr const char* kContinueText = "點擊屏幕繼續";
constexpr float kContinueFontSize = 24;
constexpr Vec2 kContinuePlace{568, 45.8F};
constexpr double kContinueFadeOut = 0.6;
constexpr double kContinueFadeIn = 1.3;

constexpr const char* kTitlePicture = "getpet/levelUp.png";
constexpr float kTitleScaleFrom = 3;
constexpr double kTitleSeconds = 0.3;

// The pet, which appears a little after the pop-up.
constexpr double kPetDelay = 0.25;
constexpr float kNameFontSize = 28;
constexpr Vec2 kNamePlace{597.9F, 533};
constexpr Vec2 kFactionPlace{516, 533};
constexpr Vec2 kSpritePlace{568, 246};
constexpr Vec2 kLightPlace{568, 286};
constexpr double kLightTurnSeconds = 6;
constexpr float kFullTurn = 360;
constexpr Vec2 kWingPlace{568, 232.7F};

// The stats: a picture of the name, the number that rolls, and the change in brackets, in two columns of three rows.
constexpr double kScrollDelay = 0.5;
constexpr float kNumberFontSize = 25;
constexpr const char* kChangeFont = "LCD.fnt";
constexpr float kChangeScale = 0.7F;
constexpr Color kChangeColor{222, 255, 0};
constexpr const char* kChangeBrackets = "(            )";

struct Column {
    float name;
    float number;
    float change;
};
constexpr std::array<Column, 2> kColumns{{{306.72F, 397.6F, 511.2F}, {647.52F, 738.4F, 852.0F}}};
// The numbers stand a little lower than their names and changes.
constexpr std::array<float, 3> kNameRows{185.6F, 134.4F, 83.2F};
constexpr std::array<float, 3> kNumberRows{182.4F, 131.2F, 80.0F};

// The column and row index kColumns and the two row arrays. Attack, column 0 and row 1, has its
// name at (306.72, 134.4), its number at (397.6, 131.2) and its change at (511.2, 134.4).
struct StatPlace {
    const char* picture;
    int column;
    int row;
};
// By stat: hp, attack, defence, special attack, special defence, speed.
constexpr std::array<StatPlace, PetInfoGetCompletePetPanel::kStats> kStatPlaces{{
    {"XueLiang", 0, 0},
    {"PuGong", 0, 1},
    {"PuFang", 1, 1},
    {"TeGong", 0, 2},
    {"TeFang", 1, 2},
    {"SuDu", 1, 0},
}};

// The stars: the first one's x by their number, then one every step.
constexpr const char* kStarPicture = "getpet/start.png";
constexpr float kStarScale = 0.4F;
constexpr float kStarStep = 34.1F;
constexpr float kStarY = 492.3F;
// Indexed by the number of stars less one. More stars start further left, which keeps the row near
// the middle: three stars stand at x 538.39, 572.49 and 606.59.
constexpr std::array<float, PetInfoGetCompletePetPanel::kMostStars> kFirstStarX{568.0F,  554.15F, 538.39F, 523.5F,
                                                                                508.28F, 483.4F,  475.3F};
constexpr double kLastStarDelay = 0.3;
constexpr float kLastStarPop = 1.5F;
constexpr double kLastStarShrink = 0.5;

/// The light behind the pet by the species' quality, from 1. The first quality shares the yellow of the fifth.
constexpr std::array<const char*, 6> kLightPictures{"yellow", "green", "blue", "purple", "yellow", "red"};

std::string otherPicture(const std::string& name) {
    return findResource(ResourceKind::OtherPicture, name);
}

/// Null outside the qualities 1 to 6.
ImageView* lightOf(int quality) {
    // Qualities count from 1 and the table from 0, so quality 3 reads entry 2, blue. std::ssize is
    // signed, which keeps the comparison with an int free of unsigned conversion.
    if (quality < 1 || quality > std::ssize(kLightPictures)) return nullptr;
    const std::string name = formatText("uieffect/lottery/%s.png", kLightPictures.at(quality - 1));
    return ImageView::create(findResource(ResourceKind::ScreenEffect, name));
}

// The order here must match kStatPlaces, since both are indexed by the same stat number. A null
// pet or one without properties gives six zeros, so a missing former stage makes a stat of 120
// roll up from 0 and read +120.
std::array<int, PetInfoGetCompletePetPanel::kStats> statsOf(const PetModel* pet) {
    const PropertyModel* stats = pet ? pet->property() : nullptr;
    if (!stats) return {};
    return {truncated(stats->hp()),
            truncated(stats->attack()),
            truncated(stats->defend()),
            truncated(stats->specialAttack()),
            truncated(stats->specialDefend()),
            truncated(stats->speed())};
}

Text* textOf(std::string text, float fontSize) {
    return Text::create(std::move(text), Config::Font::cch, fontSize);
}

/// Shows the node after the pet's delay.
void appearLater(Node* node) {
    // Hidden at once, or the node would be seen during the quarter second before the show action.
    node->setVisible(false);
    node->runAction(Actions::sequence({Actions::delay(kPetDelay), Actions::show()}));
}

}  // namespace

bool PetInfoGetCompletePetPanel::init() {
    // Without the layout nothing else is built, because the later steps search its tree.
    if (!initWithJson(findResource(ResourceKind::Layout, kLayout))) return false;
    rollStates_.fill(AddNum::kStop);
    // The labels are created here without text or parent; loadUIAboutPetPropertyNum places them
    // once the figures are known.
    for (Retained<Text>& label : numberLabels_) label = textOf("", kNumberFontSize);

    addTouchShield();
    // Has to come before addCompeleteAction, loadUIAboutPetPropertyPic and addContinueHint, which
    // all add children to it.
    backGound_ = ImageView::create(findResource(ResourceKind::CommonPicture, kBackground));
    backGound_->setAnchorPoint({0, 0});
    addChild(backGound_, kBackgroundZOrder);
    playSound(Sound::kResultPanel);
    addCompeleteAction();
    loadUIAboutPetPropertyPic();
    if (Node* isNew = root()->find("new")) isNew->setVisible(false);
    addContinueHint();
    // Moved only after its children are placed, so the stat names, the hint and the title go along
    // with it. The title's place is converted from world to background coordinates, so an earlier
    // shift would be cancelled out for the title alone.
    if (DeviceManager::getInstance()->isNarrowScreen()) backGound_->moveBy(kNarrowBackgroundShift);
    return true;
}

void PetInfoGetCompletePetPanel::addTouchShield() {
    // The last component makes the shield fully transparent: it takes the touches without tinting
    // the screen.
    auto* shield = TouchShield::create(Color{255, 255, 255, 0});
    // The handle is weak because the pop-up owns the shield and the shield owns this callback; a
    // strong one would close the circle and keep all of them alive.
    shield->onTap([popup = Weak{this}] {
        if (popup) popup->removeFromParent();
    });
    addChild(shield, kShieldZOrder);
}

void PetInfoGetCompletePetPanel::addContinueHint() {
    Node* hint = addToBackground(textOf(kContinueText, kContinueFontSize), kContinuePlace);
    hint->runAction(
        Actions::forever(Actions::sequence({Actions::fadeOut(kContinueFadeOut), Actions::fadeIn(kContinueFadeIn)})));
}

// The position is in the background's own coordinates. The node is returned so that a caller can
// go on with it, as addContinueHint does to run its fading.
Node* PetInfoGetCompletePetPanel::addToBackground(Node* node, Vec2 position) {
    node->setPosition(position);
    backGound_->addChild(node, kItemZOrder);
    return node;
}

// Meant to be called after init and once for each pop-up. The number labels are reused, but the
// name, badge, sprite, changes and stars are created anew on every call and nothing removes the
// earlier ones.
void PetInfoGetCompletePetPanel::addPetBasciThing(PetModel* pet) {
    if (!pet) {
        logLine("Error: PetInfoGetCompletePetPanel, pet is null");
        return;
    }
    // A null former stage is accepted here, since statsOf reads it as zeros.
    set_currentPet(pet->getPreviousStairPet());
    set_latterPet(pet);
    showPetLater(*pet);
    if (Node* skill = root()->find("skill")) skill->setVisible(false);
    if (Node* wing = root()->find("petWing")) {
        wing->setPosition(kWingPlace);
        wing->setVisible(false);
    }
    // Scheduled before the figures are loaded, which works because the call comes only after the
    // delay; by then the lines below have filled both arrays and placed the labels.
    runAction(Actions::sequence({Actions::delay(kScrollDelay), Actions::call([this] { numScroll(); })}));
    // Has to run before the two loaders that follow, which read the arrays it fills.
    loadNewPetData();
    loadUIAboutPetPropertyNum();
    loadUIAboutPetPropertyNumChaneg();
    starLevelUp();
}

// These nodes hang on the pop-up itself and not on the background, so the narrow screens'
// background shift doesn't move them.
void PetInfoGetCompletePetPanel::showPetLater(PetModel& pet) {
    // A species or faction that the tables lack shows no name or badge.
    if (const RaceModel* race = pet.race()) {
        Text* name = textOf(race->chineseName(), kNameFontSize);
        name->setPosition(kNamePlace);
        addChild(name, kItemZOrder);
        appearLater(name);
        // A quality outside the table gives no light, while the name above and the sprite below
        // still appear.
        if (ImageView* light = lightOf(race->quality())) {
            light->setPosition(kLightPlace);
            light->runAction(Actions::forever(Actions::rotateBy(kLightTurnSeconds, kFullTurn)));
            addChild(light, kLightZOrder);
            appearLater(light);
        }
    }
    if (const FactionModel* faction = pet.factionModel()) {
        auto* badge = ImageView::create(faction->icon());
        badge->setPosition(kFactionPlace);
        addChild(badge, kItemZOrder);
        appearLater(badge);
    }

    PetSprite* sprite = PetSprite::createWithModel(&pet, true);
    sprite->setPosition(kSpritePlace);
    addChild(sprite, kItemZOrder);
    appearLater(sprite);
    // A sprite without frames has nothing to loop and stays as it is.
    if (sprite->totalFrames() == 0) return;
    // Two idle passes to each rest pose; the rest pose starts the idle loop again, which the next round stops.
    sprite->runAction(
        Actions::forever(Actions::sequence({sprite->actionOfStopIdle(), sprite->animation(), sprite->animation(),
                                            sprite->actionOfAnimationType(Animation::XiuXian)})));
}

// The layout's picture serves only as a marker for the place: it is hidden, and a new title
// picture shrinks there from three times its size to normal in 0.3 seconds. The exponential ease
// starts slowly and ends fast, like a stamp coming down.
void PetInfoGetCompletePetPanel::addCompeleteAction() {
    getPetFont_ = child<ImageView>("getpet");
    getPetFont_->setVisible(false);
    auto* title = ImageView::create(otherPicture(kTitlePicture));
    title->setScale(kTitleScaleFrom);
    const Size size = getPetFont_->getContentSize();
    const Vec2 anchor = getPetFont_->anchorPoint();
    // Takes the marker's anchor point in its own space, then converts it through world space to
    // the background's. A marker of 200 by 100 with a centred anchor gives the local point (100,
    // 50).
    addToBackground(title, backGound_->toLocal(getPetFont_->toWorld({anchor.x * size.width, anchor.y * size.height})));
    title->runAction(Actions::eased(Actions::scaleTo(kTitleSeconds, 1), Ease::ExponentialIn));
}

// Needs no pet, so init can already run it; the numbers and changes wait for addPetBasciThing.
void PetInfoGetCompletePetPanel::loadUIAboutPetPropertyPic() {
    for (const StatPlace& place : kStatPlaces) {
        auto* name = ImageView::create(otherPicture(std::string{"getpet/"} + place.picture + ".png"));
        addToBackground(name, {kColumns.at(place.column).name, kNameRows.at(place.row)});
    }
}

void PetInfoGetCompletePetPanel::loadNewPetData() {
    formerValues_ = statsOf(currentPet_);
    latterValues_ = statsOf(latterPet_);
}

void PetInfoGetCompletePetPanel::loadUIAboutPetPropertyNum() {
    for (int stat = 0; stat < kStats; ++stat) {
        const StatPlace& place = kStatPlaces.at(stat);
        Text* label = numberLabels_.at(stat);
        // Starts from the former value, the same figure from which numScroll will roll.
        label->setText(std::to_string(formerValues_.at(stat)));
        label->setFontSize(kNumberFontSize);
        // A label that already has a parent only gets its new text, so a repeated call doesn't add
        // it twice.
        if (!label->parent()) addToBackground(label, {kColumns.at(place.column).number, kNumberRows.at(place.row)});
    }
}

void PetInfoGetCompletePetPanel::loadUIAboutPetPropertyNumChaneg() {
    playSound(Sound::kNumbersRise);
    const std::string font = findResource(ResourceKind::BitmapFont, kChangeFont);
    for (int stat = 0; stat < kStats; ++stat) {
        const StatPlace& place = kStatPlaces.at(stat);
        // The change shares the name's row, not the slightly lower row of the number. A stat going
        // from 90 to 120 shows +30 here.
        const Vec2 at{kColumns.at(place.column).change, kNameRows.at(place.row)};
        // A loss reads "+-n".
        auto* change = BitmapText::create("+" + std::to_string(latterValues_.at(stat) - formerValues_.at(stat)), font);
        change->setScale(kChangeScale);
        change->setColor(kChangeColor);
        addToBackground(change, at);
        // The brackets are one text with a wide gap, put on the same point as the change so that
        // the figure stands between them.
        Text* brackets = textOf(kChangeBrackets, kNumberFontSize);
        brackets->setColor(kChangeColor);
        addToBackground(brackets, at);
    }
}

void PetInfoGetCompletePetPanel::numScroll() {
    for (int stat = 0; stat < kStats; ++stat) {
        // Each stat has a roller of its own, with its own label and state string, so the six
        // numbers roll side by side. The rollers are children of the background and leave the
        // scene with it.
        auto* roll = AddNum::create();
        backGound_->addChild(roll, kItemZOrder);
        roll->openNumChange(formerValues_.at(stat), latterValues_.at(stat), numberLabels_.at(stat),
                            rollStates_.at(stat), false);
    }
}

void PetInfoGetCompletePetPanel::starLevelUp() {
    // A null pet counts as no stars and draws none.
    const int stars = latterPet_ ? latterPet_->stair() : 0;
    // Only one to seven stars have a place.
    if (stars < 1 || stars > kMostStars) return;
    const float firstX = kFirstStarX.at(stars - 1);
    for (int i = 1; i <= stars; ++i) {
        auto* star = ImageView::create(otherPicture(kStarPicture));
        star->setScale(kStarScale);
        addToBackground(star, {firstX + static_cast<float>(i - 1) * kStarStep, kStarY});
        // All stars but the last are there from the start; only the newly gained one is animated.
        if (i < stars) continue;
        star->setVisible(false);
        // The star is enlarged to 1.5 while still hidden and only then shown, or it would flash at
        // its small size first. It then shrinks to the 0.4 of its neighbours in half a second.
        star->runAction(Actions::sequence({
            Actions::delay(kLastStarDelay),
            Actions::call([star] { star->setScale(kLastStarPop); }),
            Actions::show(),
            Actions::eased(Actions::scaleTo(kLastStarShrink, kStarScale), Ease::ExponentialIn),
        }));
    }
}

// Only keeps the pet. The figures on screen don't follow until loadNewPetData and the loaders
// after it run again.
void PetInfoGetCompletePetPanel::set_currentPet(PetModel* pet) {
    currentPet_ = pet;
}

void PetInfoGetCompletePetPanel::set_latterPet(PetModel* pet) {
    latterPet_ = pet;
}

}  // namespace Quillmoor
