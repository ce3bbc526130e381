/*
 * Fills a horizontal list with the player's pets and keeps the header, the figures and four skill
 * slots in step with the pet chosen there. updateViewWithPet is the hub: it rebuilds the header if
 * need be and settles the slots, mostly through setJiNengButtonState. Tiles are built over several
 * frames, so a choice made meanwhile waits in highlightedPet_ and petToScrollTo_ until the tiles
 * exist. Taps on tiles and slots change this panel first and then post a message with the pet or
 * skill. Slot numbers run from 1 to 4, while itemList_, slotStates_ and setHighlight count from 0.
 */
#include "screens/skills/SkillLieBiaoPanel.h"
#include "screens/common/ListTile.h"

#include <charconv>

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/PetFootAndBodyEffect.h"
#include "screens/common/PetSprite.h"
#include "screens/common/ViewEffects.h"
#include "screens/common/XingJiUIHelper.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/skills/SkillFrameworkPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "JiNeng_XiangXiXinXi_ZuoCeXinXi.json";
constexpr const char* kSlotName = "Button_JiNeng_%d";
constexpr const char* kSkillLearnedToast = "新技能Get";

// The pet list: its tiles overlap a little.
constexpr float kItemMargin = -10;
constexpr int kFirstStarredStair = 2;

// Where the list scrolls to show a chosen pet: the first seven tiles need no scroll, the last ones the whole.
constexpr int kLastUnscrolledPosition = 6;
constexpr int kLastTilesInView = 6;
constexpr float kNoScroll = 0.0001F;
constexpr float kWholeScroll = 1;
constexpr float kPercent = 100;
constexpr float kScrollSeconds = 0.0001F;
// Equals no tile's position, so choosing it clears the highlight from the built tiles and keeps it
// off those still to come.
constexpr int kNoTile = -1;

// Guide steps: a pet with stars among the tiles, then the second skill slot.
constexpr const char* kStarredPetGuide = "2502";
constexpr const char* kSecondSlotGuide = "2503";
// Counts from 0 as itemList_ does, so 1 is the button of slot 2.
constexpr int kGuidedSlotButton = 1;

// The header's picture.
constexpr int kSpriteZOrder = 30;
constexpr float kSpriteScale = 1.3F;
constexpr float kSpriteFootHeight = 20;
constexpr const char* kLevelText = "Lv.%d";

// A skill slot. Slot 1 is always open; entry k of the species' unlock levels opens slot k + 2.
constexpr int kSlotsOpenWithoutLevel = 2;
constexpr const char* kLockPicture = "resource/images/skill/JiNengJieSuoDi.png";
constexpr const char* kUnlockLevelText = "%d級解鎖";
constexpr const char* kUnlockLevelName = "Button_Unlock_Level";
constexpr Vec2 kUnlockLevelAt{61, 62};
constexpr float kUnlockLevelFontSize = 20;

// The little jump of the slots when another pet is shown.
struct BounceStep {
    double seconds;
    Vec2 offset;
};
// The offsets add up to zero (-5 + 9 - 7 + 3), so a slot ends where it began, after 0.19 seconds.
// Change one step without another and the slots drift with every bounce.
constexpr std::array<BounceStep, 4> kBounce{{{0.03, {0, -5}}, {0.1, {0, 9}}, {0.05, {0, -7}}, {0.01, {0, 3}}}};

// The learn pop-up.
constexpr int kPopUpZOrder = 1;
constexpr int kPopUpTag = 1;

// The effect of a skill just learnt, beside its slot.
constexpr const char* kLearnSheet = "pet/learnSkill.plist";
constexpr const char* kLearnFrames = "image/Pet_LearnSkill/%03d.png";
constexpr float kLearnShiftOfScreenWidth = 0.05F;
constexpr float kLearnShiftOfScreenHeight = 0.1F;
constexpr float kLearnScale = 2;
constexpr int kLearnZOrder = 101;

// Screen type 1.
constexpr float kNarrowHeaderScale = 0.9F;
constexpr Vec2 kNarrowHeaderShift{35, 15};
constexpr float kNarrowListBackScale = 0.95F;
constexpr Vec2 kNarrowListBackShift{88, 0};
constexpr Vec2 kNarrowRightSlotShift{-15, 0};

// Positions in the lineup count from 1; 0 and below mean that the pet stands outside it.
bool isLineupPosition(int position) {
    return position >= 1 && position <= PetBagModel::kLineupSize;
}

/// The slot of a slot text, 0 for anything else.
int slotOfText(const std::string& text) {
    // The whole text must be a number: "3" gives 3, while "3a", an empty text or a number too
    // large for an int gives 0.
    int slot = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    return error == std::errc{} && end == text.data() + text.size() ? slot : 0;
}

}  // namespace

bool SkillLieBiaoPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void SkillLieBiaoPanel::initComponents() {
    // Has to come first, since the list set up below and the tiles added later need the widgets
    // that it binds.
    bindChildren();
    diBuLieBiao_->setDirection(ScrollDirection::Horizontal);
    diBuLieBiao_->setInertia(true);
    diBuLieBiao_->setBounces(true);
    diBuLieBiao_->setItemMargin(kItemMargin);
    currentIndex_ = 1;

    if (PetBagModel* bag = currentPetBag()) {
        // The filler reads both its count and its pets from pets_, so the list is taken before the
        // filler starts.
        pets_ = bag->sortedPetList();
        petFiller_.start([this] { return static_cast<int>(pets_.size()); },
                         [this](int position) { addPetTile(position); }, [this] { onAllTilesBuilt(); });
        // The first tile may not exist yet. The position is remembered, and addPetTile highlights
        // the tile once it is built.
        setPetSelected(0);
    }
    subscribe();
    if (DeviceManager::getInstance()->isNarrowScreen()) fitNarrowScreen();
}

void SkillLieBiaoPanel::bindChildren() {
    Node* tree = root();
    panelJingLingTouXiang_ = requireChild<Widget>(tree, "Panel_JingLingTouXiang");
    // The figures of the header may be missing: what concerns them is skipped.
    imageXiBie_ = tree->find<ImageView>("Image_XiBie");
    labelMingZi_ = tree->find<Text>("Label_MingZi");
    atlasLabelJieShu_ = tree->find<AtlasText>("AtlasLabel_JingLingJieShu");
    labelDengJi_ = tree->find<BitmapText>("BitmapLabel_DengJi");
    labelZhanDouLi_ = tree->find<BitmapText>("BitmapLabel_ZhanDouLi");
    diBuLieBiao_ = requireChild<ListView>(tree, "ListView_JiNengLieBiao");
    for (int button = 0; button < kSkillSlots; ++button) {
        Button* slot = requireChild<Button>(tree, formatText(kSlotName, button));
        itemList_[button] = slot;
        // The handlers below copy this slot number, because the loop variable is gone by the time
        // of a tap.
        const int index = button + 1;
        slot->onTap([panel = Weak{this}, index] {
            if (panel) panel->onSlotTouched(index);
        });
        if (auto* learn = slot->find<Button>("Button_Add")) {
            learn->onTap([panel = Weak{this}, index] {
                if (panel) panel->onLearnTouched(index);
            });
        }
    }
}

void SkillLieBiaoPanel::fitNarrowScreen() {
    if (Node* header = root()->find("Image_20_0_0")) {
        header->setScale(kNarrowHeaderScale);
        header->moveBy(kNarrowHeaderShift);
    }
    if (Node* listBack = root()->find("Image_DiBuGunDongTiao_0_0")) {
        listBack->setScale(kNarrowListBackScale);
        listBack->moveBy(kNarrowListBackShift);
    }
    // These names count from 0, so the buttons moved are those of slots 2 and 4. The bounce moves
    // by offsets, so it keeps this shift.
    for (const char* name : {"Button_JiNeng_1", "Button_JiNeng_3"}) {
        if (Node* slot = root()->find(name)) slot->moveBy(kNarrowRightSlotShift);
    }
}

void SkillLieBiaoPanel::subscribe() {
    // Both handlers hold the bare `this`, unlike the tap handlers with their weak pointers, so
    // they must not be called once the panel is gone.
    ObserverManager::addObserverString(JiNengXueXiTanBan::kSkillLearned, this,
                                       [this](const std::string& slot) { onSkillLearned(slot); });
    ObserverManager::addObserver(SkillFrameworkPanel::kForgetFinished, this, [this] { showLearnRedPoints(); });
}

void SkillLieBiaoPanel::onSkillLearned(const std::string& slotText) {
    // The pop-up may have taught a slot that the panel does not show, or a pet that is gone.
    SkillModel* skill = pet_ ? pet_->getSkillByIndex(slotOfText(slotText)) : nullptr;
    if (!skill) return;
    // With `learnt` true the new skill's slot waits for the learn effect before it shows its icon;
    // the other slots are redrawn at once.
    updateViewWithPet(pet_, skill->id(), true);
    Utils::Tavin2d::showMessage(kSkillLearnedToast);
    showLearnRedPoints();
}

// Weighs learning alone and covers pets outside the lineup too, whereas updatePetIconRedPoints
// also weighs upgrades but leaves pets outside the lineup as they are.
void SkillLieBiaoPanel::showLearnRedPoints() {
    for (JingLingTouXiangPanel* tile : petTiles_) {
        if (tile->pet()) tile->setRedPointVisible(tile->pet()->canLearnSkill());
    }
}

void SkillLieBiaoPanel::updatePetIconRedPoints() {
    for (JingLingTouXiangPanel* tile : petTiles_) {
        const PetModel* pet = tile->pet();
        if (pet && pet->position() > 0) tile->setRedPointVisible(pet->canSkillUpgrade() || pet->canLearnSkill());
    }
}

// The pet list

void SkillLieBiaoPanel::addPetTile(int position) {
    PetModel* pet = pets_[position];
    JingLingTouXiangPanel* tile = JingLingTouXiangPanel::create(JingLingTouXiangType::Listed);
    if (!tile) return;
    tile->updateWithData(pet);
    tile->setScale(ListTile::kScale);
    tile->setAnchorPoint({0.5F, 0.5F});
    // onPetTileTouched reads this tag back as an index into pets_. petTileAt uses the same
    // position for petTiles_, which needs the tiles to be appended in the order of pets_.
    tile->setTag(position);
    tile->setRedPointVisible(pet->canSkillUpgrade() || pet->canLearnSkill());
    // A pet chosen before its tile existed is highlighted when the tile comes.
    tile->setHighlighted(position == highlightedPet_);
    tile->setFight(isLineupPosition(pet->position()));
    tile->addTouchEventListener([panel = Weak{this}, tile = Weak{tile}](Widget* touched, TouchPhase phase) {
        if (panel && tile) panel->onPetTileTouched(tile, touched->touchTravel(), phase);
    });
    diBuLieBiao_->addItem(tile);
    petTiles_.emplace_back(tile);
}

void SkillLieBiaoPanel::onAllTilesBuilt() {
    // A pet chosen while the list was filling is scrolled to now that the list is whole.
    if (!petToScrollTo_.empty()) setPetSelected(std::exchange(petToScrollTo_, {}));

    const auto starred =
        std::ranges::find_if(pets_, [](const PetModel* pet) { return pet->stair() >= kFirstStarredStair; });
    if (starred == pets_.end()) return;
    // The first such pet in list order carries the guide. If no pet has enough stars, nothing is
    // subscribed.
    JingLingTouXiangPanel* tile = petTileAt(static_cast<int>(starred - pets_.begin()));
    if (!tile) return;
    const auto guide = [panel = this, tile = Weak{tile}] {
        if (tile) GuideHelper::getInstance()->setGuide(tile, kStarredPetGuide, panel, 0);
    };
    ObserverManager::addObserver(GuideManager::messageKey(), this, guide);
    // Places the guide at once; the subscription above places it again whenever a guide message
    // arrives.
    guide();
}

JingLingTouXiangPanel* SkillLieBiaoPanel::petTileAt(int position) const {
    // Null for a position outside the list and also for a pet whose tile is not built yet, so
    // callers have to check.
    return position >= 0 && position < std::ssize(petTiles_) ? petTiles_[position].get() : nullptr;
}

// ListTile::follow stands first in the condition so that it receives every phase of the touch; the
// travel is weighed only after it returns true.
void SkillLieBiaoPanel::onPetTileTouched(JingLingTouXiangPanel* tile, float travel, TouchPhase phase) {
    // Every touch of a tile but a tap on the pet shown points the guide at the second slot again.
    if (!ListTile::follow(tile, phase) || !ListTile::isTap(travel)) return guideToSecondSlot();
    const int position = tile->tag();
    if (position < 0 || position >= std::ssize(pets_)) return guideToSecondSlot();
    selectedPetIndex_ = position;
    playSound(Sound::kButton);
    setPetSelected(position);
    PetModel* pet = pets_[position];
    // The highlight and the click sound have been given by now, but the pet already shown needs no
    // redraw, no bounce and no message.
    if (pet_ && pet_->id() == pet->id()) return;
    // Must be set before updateViewWithPet, which reads it for the slots and then clears it.
    // Updates that do not come from a tile leave the slots still.
    bounce_ = true;
    // The view needs a skill to select. For a pet without one the highlight moves, but the view
    // stays and no message goes out.
    if (SkillModel* first = pet->getFirstSkill()) {
        updateViewWithPet(pet, first->id(), false);
        // Posted after the view has taken the pet over, so a receiver that asks pet() gets the new
        // one.
        ObserverManager_Old::getInstance()->postMessage(SkillPetSelected, pet);
    }
    guideToSecondSlot();
}

void SkillLieBiaoPanel::guideToSecondSlot() {
    Button* slot = itemList_[kGuidedSlotButton];
    if (!slot) return;
    const auto guide = [panel = this, slot = Weak{slot}] {
        if (slot) GuideHelper::getInstance()->setGuide(slot, kSecondSlotGuide, panel, 0);
    };
    // One subscription places it again on every guide message, however often the tiles are touched.
    if (!std::exchange(secondSlotGuideSubscribed_, true)) {
        ObserverManager::addObserver(GuideManager::messageKey(), this, guide);
    }
    guide();
}

void SkillLieBiaoPanel::setPetSelected(int position) {
    // A position that fits no built tile simply clears the highlight. It is stored all the same,
    // for tiles that are still to come.
    for (int each = 0; each < std::ssize(petTiles_); ++each) petTiles_[each]->setHighlighted(each == position);
    highlightedPet_ = position;
}

void SkillLieBiaoPanel::setPetSelected(const std::string& petId) {
    const auto found = std::ranges::find_if(pets_, [&](const PetModel* pet) { return pet->id() == petId; });
    if (found == pets_.end()) {
        // A pet that the list lacks leaves no tile chosen, nor a scroll to an earlier choice.
        petToScrollTo_.clear();
        setPetSelected(kNoTile);
        return;
    }
    const int position = static_cast<int>(found - pets_.begin());
    setPetSelected(position);
    if (petFiller_.isRunning()) {
        // The share of the scroll would be wrong while tiles are missing, so the id waits for
        // onAllTilesBuilt. A later choice replaces it.
        petToScrollTo_ = petId;
        return;
    }

    // The scroll is a share of the list's content, so the tiles are laid out first.
    diBuLieBiao_->doLayout();
    const int count = static_cast<int>(pets_.size());
    // With 20 pets, position 9 gives 10 / 20 and scrolls to 50 percent, position 6 does not
    // scroll, and position 14 scrolls to the end because 20 - 14 is 6. In a short list the first
    // rule wins: with 8 pets, position 6 still does not scroll. The count cannot be 0 here, as the
    // pet was found.
    float share = static_cast<float>(position + 1) / static_cast<float>(count);
    if (position <= kLastUnscrolledPosition) {
        share = kNoScroll;
    } else if (count - position <= kLastTilesInView) {
        share = kWholeScroll;
    }
    diBuLieBiao_->scrollToPercentHorizontal(kPercent * share, kScrollSeconds, false);
}

// The header and the slots

void SkillLieBiaoPanel::updateViewWithPet(PetModel* pet, const std::string& skillId, bool learnt) {
    if (!pet) return;
    // Compares with the pet shown so far, so it has to run before pet_ is replaced. Updating the
    // same pet, say after a level-up, leaves its sprite and animation undisturbed.
    if (!pet_ || pet_->id() != pet->id() || pet_->raceId() != pet->raceId()) showHeader(*pet);
    // The slots below read pet_ rather than the parameter, both for their icons and for the learn
    // effect.
    pet_ = pet;
    showFigures(*pet);

    const int openLimit = openSlotLimit(*pet);
    for (int index = 1; index <= kSkillSlots; ++index) {
        // A skill in the slot counts for more than the pet's level: it is shown even where the
        // level would not open the slot. If no skill has the wanted id, the highlight and
        // currentIndex_ stay as they were.
        if (const SkillModel* skill = pet->getSkillByIndex(index)) {
            if (skill->id() == skillId) {
                setHighlight(index - 1);
                currentIndex_ = index;
            }
            if (skill->id() == skillId && learnt) {
                // The slot keeps its former look while the effect plays; playLearnEffect switches
                // it to the icon at the end.
                playLearnEffect(index);
            } else {
                setJiNengButtonState(kShowIcon, index);
            }
        } else {
            setJiNengButtonState(index < openLimit ? kAddSkill : kLocked, index);
        }
        if (bounce_) bounceSlot(itemList_[index - 1]);
    }
    bounce_ = false;
}

void SkillLieBiaoPanel::showHeader(PetModel& pet) {
    // Clears the former pet's sprite, which would otherwise stay beneath the new one.
    panelJingLingTouXiang_->removeAllChildren();
    PetSprite* sprite = PetSprite::createWithModel(&pet, true);
    sprite->setPosition({panelJingLingTouXiang_->getContentSize().width / 2, kSpriteFootHeight});
    panelJingLingTouXiang_->addChild(sprite, kSpriteZOrder);
    sprite->playAnimationWithEaseForever();
    sprite->setScale(kSpriteScale);
    sprite->setShadowVisible(false);
    petSpriteEffect(sprite);
}

void SkillLieBiaoPanel::petSpriteEffect(PetSprite* sprite) {
    PetFootAndBodyEffect::create()->showEffect(sprite, panelJingLingTouXiang_);
}

// Runs on every update, unlike showHeader, because level, stars and fighting power change while
// the pet stays the same.
void SkillLieBiaoPanel::showFigures(const PetModel& pet) {
    // A faction or species that the tables lack leaves its badge or name as it was.
    if (const FactionModel* faction = pet.factionModel(); faction && imageXiBie_)
        imageXiBie_->setPicture(faction->icon());
    if (const RaceModel* race = pet.race(); race && labelMingZi_) labelMingZi_->setText(race->chineseName());
    if (labelDengJi_) {
        labelDengJi_->setText(formatText(kLevelText, pet.level()));
        labelDengJi_->setVisible(!ShenHeManager::getInstance()->isShenHe());
    }
    if (atlasLabelJieShu_) XingJiUIHelper::getInstance()->draw(atlasLabelJieShu_, pet.stair());
    if (labelZhanDouLi_) labelZhanDouLi_->setText(std::to_string(pet.getFinalFightingPower()));
}

// The first slot number that is not open. With unlock levels 10, 20 and 30 and a pet at level 25,
// two levels are reached and the limit is 4: slots 1 to 3 are open and slot 4 is locked. The
// levels are counted, not matched to slots, so they must ascend for the lock texts to agree.
// Without a species just slot 1 is open.
int SkillLieBiaoPanel::openSlotLimit(const PetModel& pet) const {
    int limit = kSlotsOpenWithoutLevel;
    if (const RaceModel* race = pet.race()) {
        limit +=
            static_cast<int>(std::ranges::count_if(race->skilllock(), [&](int level) { return level <= pet.level(); }));
    }
    return limit;
}

void SkillLieBiaoPanel::bounceSlot(Button* slot) const {
    std::vector<Action*> steps;
    steps.reserve(kBounce.size());
    for (const BounceStep& step : kBounce) steps.push_back(Actions::moveBy(step.seconds, step.offset));
    slot->runAction(Actions::sequence(steps));
}

void SkillLieBiaoPanel::playLearnEffect(int index) {
    Button* slot = itemList_[index - 1];
    const Size screen = Stage::getInstance()->visibleSize();
    const Vec2 shift{kLearnShiftOfScreenWidth * screen.width, kLearnShiftOfScreenHeight * screen.height};
    ViewEffects::Placing placing;
    // The slot's position is relative to its own parent, while the effect belongs to this panel,
    // hence the way through world coordinates. The shift follows the screen: 1000 by 600 gives 50
    // and 60.
    placing.position = toLocal(slot->parent()->toWorld(slot->position())) + shift;
    placing.scale = kLearnScale;
    placing.zOrder = kLearnZOrder;
    // Without the sheet the skill shows at once. Another pet shown meanwhile keeps its own slot.
    ViewEffects::playOnce(this, getPlist(findResource(ResourceKind::EffectFrames, kLearnSheet)), kLearnFrames, placing,
                          [panel = Weak{this}, petId = pet_->id(), index] {
                              if (panel && panel->pet_ && panel->pet_->id() == petId)
                                  panel->setJiNengButtonState(kShowIcon, index);
                          });
}

// Takes the button's number from 0, one less than the slot's. A number outside the range clears
// all four.
void SkillLieBiaoPanel::setHighlight(int button) {
    for (int each = 0; each < kSkillSlots; ++each) itemList_[each]->setHighlighted(each == button);
}

Text* SkillLieBiaoPanel::unlockLevelLabel(Button* slot) {
    // The label is made on the first call and found by its name afterwards, so a slot never
    // collects a second one.
    if (auto* label = slot->find<Text>(kUnlockLevelName)) return label;
    Text* label = Text::create("", Config::Font::cch, kUnlockLevelFontSize);
    label->setName(kUnlockLevelName);
    label->setPosition(kUnlockLevelAt);
    slot->addChild(label);
    return label;
}

void SkillLieBiaoPanel::setJiNengButtonState(const std::string& state, int index) {
    // Guards the two arrays below, which are indexed by slot number less one.
    if (index < 1 || index > kSkillSlots) return;
    Button* slot = itemList_[index - 1];
    auto* holder = slot->find<Widget>("Panel_TuBiao");
    auto* learn = slot->find<Button>("Button_Add");
    auto* lock = slot->find<ImageView>("Image_JieSuo");
    Node* redPoint = slot->find("Image_RedPoint");
    Text* unlockLevel = unlockLevelLabel(slot);
    // Recorded for any text, even an unknown one. onSlotTouched relies on it to tell whether the
    // slot answers a tap.
    slotStates_[index - 1] = state;

    if (lock) {
        lock->setPicture(kLockPicture);
        lock->setVisible(false);
    }
    if (redPoint) redPoint->setVisible(false);
    // A slot that no level of the species opens stays locked, with no level to name.
    const RaceModel* race = pet_ ? pet_->race() : nullptr;
    // Slot 2 reads entry 0 and slot 4 reads entry 2. Slot 1 would give -1, so it must be handled
    // before the list is read.
    const int lockEntry = index - kSlotsOpenWithoutLevel;
    if (index == 1) {
        unlockLevel->setText(formatText(kUnlockLevelText, 0));
    } else if (race && lockEntry < std::ssize(race->skilllock())) {
        unlockLevel->setText(formatText(kUnlockLevelText, race->skilllock()[lockEntry]));
    } else {
        unlockLevel->setText("");
    }

    const auto show = [](Node* node, bool visible) {
        if (node) node->setVisible(visible);
    };
    if (state == kShowIcon) {
        SkillModel* skill = pet_ ? pet_->getSkillByIndex(index) : nullptr;
        if (holder) {
            holder->removeAllChildren();
            if (JiNengTuBiaoPanel* icon = skill ? JiNengTuBiaoPanel::create(JiNengTuBiaoType::Slot) : nullptr) {
                icon->updateWithData(skill);
                // The icon lies over the slot button and must leave the tap to it.
                icon->setTouchEnabled(false);
                // A skill can only have come from pet_, so pet_ is not null here. Pets outside the
                // lineup get no red point for upgrades.
                icon->setRedPointVisible(pet_->position() >= 1 && skill->canUpgrade());
                holder->addChild(icon);
            }
        }
        show(holder, true);
        show(learn, false);
        show(unlockLevel, false);
    } else if (state == kAddSkill) {
        show(holder, false);
        show(learn, true);
        show(unlockLevel, false);
        show(redPoint, pet_ && pet_->canLearnSkill());
    } else if (state == kLocked) {
        show(holder, false);
        show(learn, false);
        show(unlockLevel, true);
        show(lock, true);
    }
}

const std::string& SkillLieBiaoPanel::slotState(int index) const {
    // The result is a reference, so a number out of range needs a text that outlives the call.
    static const std::string kNone;
    return index >= 1 && index <= kSkillSlots ? slotStates_[index - 1] : kNone;
}

void SkillLieBiaoPanel::onSlotTouched(int index) {
    // Only a slot that shows a skill answers; the learn button is the open slot's.
    if (slotStates_[index - 1] != kShowIcon) return;
    // Comes before the check of currentIndex_ on purpose: the learn pop-up moves the highlight
    // without changing the selected skill, and a tap on that skill has to bring the highlight
    // back.
    setHighlight(index - 1);
    playSound(Sound::kButton);
    if (index == currentIndex_) return;
    currentIndex_ = index;
    if (SkillModel* skill = pet_ ? pet_->getSkillByIndex(index) : nullptr) {
        ObserverManager_Old::getInstance()->postMessage(SkillSelected, skill);
    }
}

void SkillLieBiaoPanel::onLearnTouched(int index) {
    playSound(Sound::kButton);
    if (pet_) showXueXiTanBan(std::to_string(pet_->faction()), pet_, index);
}

void SkillLieBiaoPanel::showXueXiTanBan(const std::string& factionId, PetModel* pet, int index) {
    // Marks the slot being taught but leaves currentIndex_ alone, since no other skill is selected
    // yet.
    if (index >= 1 && index <= kSkillSlots) setHighlight(index - 1);
    Node* scene = Stage::getInstance()->runningScene();
    JiNengXueXiTanBan* popup = pet && scene ? JiNengXueXiTanBan::create() : nullptr;
    if (!popup) return;
    popup->updateViewWithData(factionId, pet, index);
    scene->addChild(popup, kPopUpZOrder, kPopUpTag);
}

PetModel* SkillLieBiaoPanel::pet() const {
    return pet_;
}

void SkillLieBiaoPanel::set_pet(PetModel* pet) {
    // Swaps the pet without redrawing anything. updateViewWithPet compares against it, so setting
    // a pet here first makes a following update with the same pet skip the header.
    pet_ = pet;
}

}  // namespace Quillmoor
