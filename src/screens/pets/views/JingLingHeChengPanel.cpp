/*
 * Shows one kind of pet fragment beside the pet it makes, and composes that pet when the button is
 * pressed. updateViewWithPet fills the view and stores fragmentId_; a press looks the item up
 * again by that id and hands it to ItemManager, whose reply reaches onComposed. On success the
 * light, the burst and the two flying tiles start together, under a shield that stays until the
 * light is over and the result script has been loaded. The outcome is announced through
 * ObserverManager, the last messages from a timer that does not depend on the view. The callbacks
 * for taps, the reply and the light hold the view weakly, as they may run after it has gone.
 */
#include "screens/pets/views/JingLingHeChengPanel.h"

#include <array>

#include "core/script/Dialog.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/base/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/items/ItemManager.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"

namespace Quillmoor {
namespace {

using TileType = JingLingTouXiangType;

constexpr const char* kLayout = "JingLing_HeCheng.json";
constexpr const char* kShortToast = "碎片不足，無法合成";
constexpr const char* kFragmentSuffix = "碎片";
constexpr const char* kGuideStep = "1403";
constexpr const char* kSpeciesDialog = "gui/ui/dialogs/RaceInfoDialog";
constexpr int kSpeciesDialogZOrder = 10001;

/// The narrow screens' offset of the whole view.
constexpr Vec2 kNarrowScreenShift{60, 0};
/// The halo behind the compose button, from the button's place, and its tag.
constexpr Vec2 kHaloOffset{11.36F, 6.4F};
constexpr int kHaloTag = 101;

// The tiles stand this much above the corner of their place, at these scales.
constexpr Vec2 kTileRaise{0, 30};
// The flying copies use this scale too: the fragment shrinks to it and the pet starts from it, so
// that a copy and its standing tile match in size. Change them together.
constexpr float kBigTileScale = 1.2F;
constexpr float kRequirementScale = 0.8F;

// The result: the light over the new pet, then the script that shows it.
constexpr const char* kLightSheet = "uieffect/lottery/light.plist";
// The frame number is padded to three digits: number 7 reads Lottery_Light/007.png.
constexpr const char* kLightFrames = "Lottery_Light/%03d.png";
constexpr Vec2 kLightOffset{-38, -7};
constexpr float kLightScale = 1.4F;
constexpr int kLightZOrder = 1000;
constexpr const char* kResultKey = "CompletePet";
constexpr const char* kResultScript = "gui.ui.choujiang.getCompletePet.lua";
constexpr int kResultZOrder = 101;
constexpr int kBlockLayerZOrder = 5000;

// The burst between the two tiles.
constexpr const char* kEffectFolder = "animation/pet/composeEffect/composeEffect/";
constexpr const char* kEffectFile = "composeEffect.json";
constexpr std::array kEffectSheets{"compose_0.plist", "compose_1.plist", "compose_2.plist"};
constexpr const char* kEffectName = "pet_composeEffect";
constexpr Vec2 kEffectPosition{477.12F, 352};
constexpr float kEffectScaleX = 1.1F;
constexpr int kEffectZOrder = 300;
constexpr double kEffectSeconds = 1;

// The fragment that flies in and the pet that flies out. The offset takes a tile's centre to where the big tile's
// centre lies in its place.
constexpr float kFlightWidthDivisor = 1.7F;
// Half of a tile at scale 1.2 is 0.6 of its width, close to 1 / 1.7. The height's divisor is
// smaller since it also takes in the tiles' raise of 30. A tile of 102 by 99 gives an offset of 60
// by 90.
constexpr float kFlightHeightDivisor = 1.1F;
constexpr int kFlightZOrder = 100;
constexpr double kFlightSeconds = 0.4166;
// Twice kFlightSeconds: the fragment has landed at 0.4166 s, the pet leaves at 0.8332 s and has
// faded at about 1.25 s.
constexpr double kPetFlightDelay = 0.8332;
constexpr float kFragmentFlightFrom = 1.6F;
constexpr float kPetFlightTo = 1.6F;

/// When the screen is told whether fragments of the kind remain. The number's address names the timers, one for
/// each composition: a second one within the delay must not replace the first one's report.
constexpr double kReportDelay = 2.1;
// The composition's number is appended, so the third one uses "JingLingHeCheng.report.3".
constexpr const char* kReportKey = "JingLingHeCheng.report.";

// Alpha 0 lets the shield cover the screen without being seen.
Color transparentWhite() {
    return {255, 255, 255, 0};
}

/// The little start of the fragment's place when another fragment is shown.
Action* jiggle() {
    // The steps add up to nothing (-5 + 9 - 7 + 3 = 0), so the node ends where it began after 0.19
    // s. Steps that did not cancel out would move the place a little further with each fragment
    // shown.
    return Actions::sequence({Actions::moveBy(0.03, {0, -5}), Actions::moveBy(0.1, {0, 9}),
                              Actions::moveBy(0.05, {0, -7}), Actions::moveBy(0.01, {0, 3})});
}

// Null for a missing item, for an item without a template and for a template of another kind, so
// the caller needs just one check.
PetChipModel* chipOf(const ItemModel* item) {
    return item ? dynamic_cast<PetChipModel*>(item->itemTemplate()) : nullptr;
}

std::string effectPath(const std::string& name) {
    return findResource(ResourceKind::Armature, kEffectFolder + name);
}

}  // namespace

JingLingHeChengPanel::~JingLingHeChengPanel() = default;

bool JingLingHeChengPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

// bindChildren has to come first, because the later steps use the members it fills. Until the
// first fragment arrives the view looks as showNoFragment leaves it: tiles hidden, notice shown,
// button dim.
void JingLingHeChengPanel::initComponents() {
    bindChildren();
    panelDiBan_->setVisible(false);
    imageMeiYouSuiPian_->setVisible(true);
    buttonHeCheng_->setBright(false);
    glow_.build(*this, buttonHeCheng_, buttonHeCheng_->parent(), kHaloOffset);
    if (Node* halo = glow_.halo()) halo->setTag(kHaloTag);
    wireTouches();
    if (DeviceManager::getInstance()->isNarrowScreen()) moveBy(kNarrowScreenShift);
}

void JingLingHeChengPanel::bindChildren() {
    buttonHeCheng_ = child<Button>("Button_HeCheng");
    showPetFrom_ = child<Button>("Button_ShowFrom");
    panelTouXiang_ = child<Widget>("Panel_TouXiang");
    panelTouXiangNew_ = child<Widget>("Panel_TouXiang_New");
    panelSuoXuWuPin_ = child<Widget>("Panel_SuoXuWuPin");
    imageXiBie_ = child<ImageView>("Image_XiBie");
    imageXiBieNew_ = child<ImageView>("Image_XiBie_New");
    labelMingZi_ = child<Text>("Label_MingZi");
    labelMingZiNew_ = child<Text>("Label_MingZi_New");
    imageMeiYouSuiPian_ = child<ImageView>("Image_MeiYouSuiPian");
    // The layout's name for this picture differs from the member's. It is the notice that
    // showRequirement shows while too few fragments are owned.
    imageSuiPianBuZu_ = child<ImageView>("Image_ShiBaiTiShi");
    panelDiBan_ = child<Widget>("Panel_HeChengDiBan");
}

void JingLingHeChengPanel::wireTouches() {
    // Held weakly because the view holds the button: a strong reference here would let the view
    // keep itself alive through its own child.
    buttonHeCheng_->onTap([view = Weak{this}] {
        if (view) view->onComposePressed();
    });
    for (const char* badge : {"Panel_XiBie", "Panel_XiBie_New"}) {
        auto* panel = root()->find<Widget>(badge);
        if (!panel) continue;
        // The badges are plain widgets, so touch is switched on by hand. One that the layout lacks
        // has been passed over above.
        panel->setTouchEnabled(true);
        panel->onTap([] {
            playSound(Sound::kButton);
            Utils::Dialog::showAttributeDialog();
        });
    }
    showPetFrom_->onTap([view = Weak{this}] {
        if (!view) return;
        playSound(Sound::kButton);
        Node* scene = Stage::getInstance()->runningScene();
        // race_ is null until a fragment with a known species has been shown; up to then a press
        // makes its sound and opens nothing.
        if (!view->race_ || !scene) return;
        scene->addChild(LuaManager::getInstance()->loadNodeFromFile(kSpeciesDialog, {view->race_->id()}),
                        kSpeciesDialogZOrder);
    });
}

void JingLingHeChengPanel::updateViewWithPet(ItemModel* fragmentItem, int index) {
    // Checked before anything is stored or redrawn, so an item that is no pet fragment leaves the
    // view as it was.
    PetChipModel* chip = chipOf(fragmentItem);
    if (!chip) {
        logLine("[Error] 宠物碎片为空指针");
        return;
    }
    index_ = index;
    // Must be set before the tiles are built: showFragmentTile and showRequirement read the id
    // from here, not from a parameter.
    fragmentId_ = fragmentItem->itemId();
    panelDiBan_->setVisible(true);
    imageMeiYouSuiPian_->setVisible(false);

    // A fragment whose species the table lacks leaves what shows of the species as it was.
    if (chip->race()) showSpecies(*chip->race());
    // Counted once and handed to both tiles, so that the number owned and the number compared with
    // the need agree.
    const int owned = ItemManager::getInstance()->getItemCount(fragmentId_);
    showFragmentTile(owned);
    showRequirement(chip->amount(), owned);
    if (chip->race()) showPetTile(chip->race());

    // This method runs again for further fragments, and the flag keeps the observer to one
    // registration. The call of placeGuide below covers the present moment, the observer the later
    // guide messages.
    if (!listensForGuide_) {
        listensForGuide_ = true;
        ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuide(); });
    }
    placeGuide();
}

void JingLingHeChengPanel::showSpecies(const RaceModel& race) {
    if (const FactionModel* faction = findRow<FactionModel>(race.faction())) {
        imageXiBie_->setPicture(faction->icon());
        imageXiBieNew_->setPicture(faction->icon());
    }
    // Both labels come from one name: a species X reads X碎片 on the fragment's side and X on the
    // pet's side.
    labelMingZi_->setText(race.chineseName() + kFragmentSuffix);
    labelMingZiNew_->setText(race.chineseName());
}

void JingLingHeChengPanel::showFragmentTile(int owned) {
    panelTouXiang_->removeAllChildren();
    // The action runs on the place, not on the tile, so the tile added further down moves along
    // with it.
    panelTouXiang_->runAction(jiggle());
    fragmentTile_ = JingLingTouXiangPanel::create(TileType::ComposeChip);
    if (!fragmentTile_) return;
    fragmentTile_->updateWithData(fragmentId_);
    fragmentTile_->setPosition(kTileRaise);
    fragmentTile_->setTouchEnabled(true);
    fragmentTile_->setCount(owned);
    fragmentTile_->setScale(kBigTileScale);
    panelTouXiang_->addChild(fragmentTile_);
}

void JingLingHeChengPanel::showRequirement(int needed, int owned) {
    panelSuoXuWuPin_->removeAllChildren();
    requirementTile_ = JingLingTouXiangPanel::create(TileType::ComposeChipAlternative);
    // An equal count is enough: with 30 needed, 30 owned lights the button, while 29 greys the
    // tile, shows the notice and dims the button.
    const bool enough = owned >= needed;
    if (requirementTile_) {
        requirementTile_->updateWithData(fragmentId_);
        requirementTile_->setScale(kRequirementScale);
        // The needed number goes first and the owned one second; the fragment tile's call passes
        // the owned number alone.
        requirementTile_->setCount(needed, owned);
        requirementTile_->setBright(enough);
        // The fragment tile has no mask to dim it with, so it is dimmed by its colour.
        requirementTile_->setColor(enough ? Colors::White : Colors::Grey);
        panelSuoXuWuPin_->addChild(requirementTile_);
    }
    // Outside the check for the tile, so that the notice and the button follow the count even if
    // the tile could not be made.
    imageSuiPianBuZu_->setVisible(!enough);
    setComposable(enough);
}

void JingLingHeChengPanel::showPetTile(RaceModel* race) {
    // Stored before the tile is made: the species dialog and the pet's flight read it, and the
    // dialog works without a tile.
    race_ = race;
    panelTouXiangNew_->removeAllChildren();
    petTile_ = JingLingTouXiangPanel::create(TileType::Plain);
    if (!petTile_) return;
    petTile_->updateWithData(race);
    petTile_->setPosition(kTileRaise);
    petTile_->setScale(kBigTileScale);
    panelTouXiangNew_->addChild(petTile_);
}

// Changes the look alone. Touch stays on, so a press on the dim button still reaches
// onComposePressed, which answers with the toast.
void JingLingHeChengPanel::setComposable(bool composable) {
    buttonHeCheng_->setBright(composable);
    glow_.setVisible(composable);
}

void JingLingHeChengPanel::showNoFragment() {
    panelDiBan_->setVisible(false);
    imageMeiYouSuiPian_->setVisible(true);
    setComposable(false);
}

void JingLingHeChengPanel::placeGuide() {
    GuideHelper::getInstance()->setGuide(buttonHeCheng_, kGuideStep, this, 0);
}

void JingLingHeChengPanel::onComposePressed() {
    playSound(Sound::kButton);
    // Looked up afresh, since the item may have been used up or its count changed since the tiles
    // were drawn. canComposite() decides here, not the button's brightness.
    const ItemModel* item = ItemManager::getInstance()->getItemById(fragmentId_);
    if (!item || !item->canComposite()) return Utils::Tavin2d::showMessage(kShortToast);
    ItemManager::getInstance()->compositePetChip(fragmentId_,
                                                 [view = Weak{this}](PetModel* pet, const std::string& message) {
                                                     if (view) view->onComposed(pet, message);
                                                 });
}

void JingLingHeChengPanel::onComposed(PetModel* pet, const std::string& message) {
    // A null pet means that the composition failed, and the message is then the text for the
    // player. On success the message is not used.
    if (!pet) return Utils::Tavin2d::showMessage(message);
    // Stored before the first message goes out, so that a listener that asks for
    // composedFragmentId() gets this composition's fragment.
    composedFragmentId_ = fragmentId_;
    ObserverManager::postMessage(kComposed, pet);
    pet->set_isNew(true);
    getNewPet(pet, addBlockLayer());
    composeEffect();
    tuBiaoAction();
    // Takes the saved id, because a listener to kComposed may already have put another fragment
    // into the view.
    reportFragmentsLater(composedFragmentId_);
    ObserverManager::postMessage(kComposeSucceeded);
    ObserverManager::postMessage(kGuideComposed);
}

// Without a grandparent the view itself carries the layer. The caller has to see to its removal,
// which getNewPet does when the light ends.
Node* JingLingHeChengPanel::addBlockLayer() {
    // The layer covers the whole screen from the screen's own root, above the list and the tabs.
    Node* host = parent() && parent()->parent() ? parent()->parent() : this;
    TouchShield* layer = TouchShield::create(transparentWhite());
    host->addChild(layer, kBlockLayerZOrder);
    return layer;
}

void JingLingHeChengPanel::getNewPet(PetModel* pet, Node* layer) {
    // The place's lower left corner plus the offset: a corner at (500, 200) puts the light at
    // (462, 193).
    const ViewEffects::Placing placing{placeOf(panelTouXiangNew_) + kLightOffset, {0, 0}, kLightScale, kLightZOrder};
    ViewEffects::playOnce(this, findResource(ResourceKind::ScreenEffect, kLightSheet), kLightFrames, placing,
                          [view = Weak{this}, pet = Retained{pet}, layer = Weak{layer}] {
                              LuaManager* scripts = LuaManager::getInstance();
                              // Pushed before the script is loaded, so that the script finds the
                              // pet when it starts. The callback retains the pet for the length of
                              // the light.
                              scripts->pushObject(kResultKey, pet);
                              if (Node* scene = Stage::getInstance()->runningScene()) {
                                  scene->addChild(scripts->loadNodeFromFile(kResultScript), kResultZOrder);
                              }
                              if (view && ItemManager::getInstance()->getSortedPetChipList().empty()) {
                                  view->showNoFragment();
                              }
                              // Taken down even if the view has gone: the layer is normally a
                              // child of the view's grandparent, so it would not vanish with the
                              // view and would go on covering the screen.
                              if (layer) layer->removeFromParent();
                          });
}

void JingLingHeChengPanel::composeEffect() {
    for (const char* sheet : kEffectSheets) {
        if (const std::string path = effectPath(sheet); !path.empty()) {
            SpriteFrameCache::getInstance()->addSheet(getPlist(path));
        }
    }
    const std::string file = effectPath(kEffectFile);
    // Without the armature's file there is no burst, and the rest of the composition goes on.
    if (file.empty() || !ArmatureCache::getInstance()->addFile(getArmature(file))) return;
    Armature* effect = ViewEffects::playArmatureFor(
        this, kEffectName, {.position = kEffectPosition, .zOrder = kEffectZOrder}, kEffectSeconds);
    // Stretched across only.
    if (effect) effect->setScaleX(kEffectScaleX);
    // A weak reference, so composeEffect() const gives null by itself once the armature has been
    // destroyed.
    composeEffect_ = effect;
}

void JingLingHeChengPanel::tuBiaoAction() {
    if (auto* fragment = JingLingTouXiangPanel::create(TileType::RewardChip)) {
        fragment->updateWithData(fragmentId_);
        const Size size = fragment->getContentSize();
        const Vec2 offset{size.width / kFlightWidthDivisor, size.height / kFlightHeightDivisor};
        // Scaling works about the anchor, so the centre keeps the copy in place while it shrinks
        // from 1.6 to 1.2.
        fragment->setAnchorPoint({0.5F, 0.5F});
        fragment->setOpacity(0);
        fragment->setScale(kFragmentFlightFrom);
        fragment->setPosition(placeOf(panelTouXiang_) + offset);
        addChild(fragment, kFlightZOrder);
        fragment->runAction(Actions::sequence({
            Actions::spawn({Actions::fadeIn(kFlightSeconds), Actions::scaleTo(kFlightSeconds, kBigTileScale),
                            Actions::call([] { playSound(Sound::kComposeBegins); })}),
            Actions::removeSelf(),
        }));
    }
    // Only showPetTile sets petTile_, after race_, so this check also covers the use of race_
    // below.
    if (!petTile_) return;
    if (auto* pet = JingLingTouXiangPanel::create(TileType::Plain)) {
        pet->updateWithData(race_.get());
        const Size size = pet->getContentSize();
        const Vec2 offset{size.width / kFlightWidthDivisor, size.height / kFlightHeightDivisor};
        pet->setAnchorPoint({0.5F, 0.5F});
        pet->setScale(kBigTileScale);
        pet->setPosition(placeOf(panelTouXiangNew_) + offset);
        addChild(pet, kFlightZOrder);
        // During the delay the copy lies on the standing tile at the same scale. Then it grows
        // from 1.2 to 1.6 while it fades, and removes itself.
        pet->runAction(Actions::sequence({
            Actions::delay(kPetFlightDelay),
            Actions::spawn({Actions::fadeOut(kFlightSeconds), Actions::scaleTo(kFlightSeconds, kPetFlightTo),
                            Actions::call([] { playSound(Sound::kComposeEnds); })}),
            Actions::removeSelf(),
        }));
    }
}

void JingLingHeChengPanel::reportFragmentsLater(const std::string& fragmentId) {
    // Not a timer of the view: a tab that the player presses meanwhile takes the view off the screen, and the screen
    // still has to hear of the fragments.
    static unsigned compositions = 0;
    const std::string key = kReportKey + std::to_string(++compositions);
    Scheduler::getInstance()->once(&kReportDelay, key, kReportDelay, [fragmentId] {
        // Counted when the timer fires, so fragments gained or spent during the delay are taken
        // into account.
        const bool left = ItemManager::getInstance()->getItemCount(fragmentId) > 0;
        ObserverManager::postMessage(left ? kFragmentsLeft : kFragmentsGone);
        ObserverManager::postMessage(kGuideLevelUp);
    });
}

// Goes through world space, because the parts lie in panels of their own and their positions are
// not in this view's space. The part must not be null.
Vec2 JingLingHeChengPanel::placeOf(const Node* part) const {
    return toLocal(part->toWorld({0, 0}));
}

Node* JingLingHeChengPanel::composeEffect() const {
    return composeEffect_.get();
}

Node* JingLingHeChengPanel::composeButtonEffect() const {
    return glow_.halo();
}

Node* JingLingHeChengPanel::composeButtonFrameEffect() const {
    return glow_.frame();
}

}  // namespace Quillmoor
