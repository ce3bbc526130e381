/*
 * Runs the lineup screen. `init` loads the saved lineup and the lock levels, `initComponents`
 * fills the layout, and a scheduled loader then makes one list tile a frame and moves the pets of
 * the saved lineup to their cards. `positionCards_` holds the placed tiles by position from 0; the
 * fighting power and the saved result are taken from it. Confirming and saving first finish the
 * running moves and the loading, as a pet without its tile would be left out. After the upload is
 * started, the host's callback takes over.
 */
#include "screens/lineup/EmbattleFrameworkPanel.h"

#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/script/Dialog.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/PlayerConditions.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/friends/FriendHelpModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "net/NetworkManager.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/lineup/EmbattleCardGroup.h"
#include "screens/lineup/EmbattleFriendCardPanel.h"
#include "screens/lineup/EmbattleScene.h"
#include "screens/lineup/SkillCardPanel.h"
#include "screens/lineup/SkillPopupPanel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kPositionLocks{10003};
constexpr SettingId kSkillSlotLocks{10004};

constexpr const char* kLoader = "loadPets";
constexpr int kOnTop = 100;
constexpr float kListTileScale = 0.85F;
constexpr int kListTileZOrder = 1000;
constexpr float kListMargin = -10;
constexpr float kFriendListMargin = 20;
constexpr float kFriendPanelClosedX = 1061;
constexpr float kPressedSlotScale = 0.8F;
constexpr Vec2 kSlotCardPlace{50, 50};
/// Where narrow screens move what the layout places for wide ones.
constexpr float kNarrowShift = 88;

constexpr const char* kFightPicture = "share/oldbutton/TongYongAnNiu_ZhanDou.png";
constexpr const char* kConfirmPicture = "share/oldbutton/TongYongAnNiu_QueDing.png";
constexpr const char* kHandleClosedPicture = "queue/ZhuZhanDaKaiTiao.png";
constexpr const char* kSpecies1087 = "1087";

constexpr const char* kConfirmGuides[] = {"1041", "109", "3071", "3091", "3111", "1519", "15085", "1604"};
constexpr const char* kLonelyGuide = "3205";
constexpr const char* kSkillSlotGuide = "1601";
constexpr const char* kAfterDragGuide = "1516";
constexpr const char* kFirstPetGuide = "501";
constexpr const char* kSpeciesGuide = "1514";

/// The user-level condition at that place of the setting, by itself, so that an unreadable entry before it does not
/// move it. Null for a missing entry or one of another kind.
UserLevelCondition* levelConditionAt(SettingId id, int index) {
    const JsonView entries = SettingModel::paramsOf(id);
    if (!entries.isArray() || index >= entries.size()) return nullptr;
    // The condition parser reads a list, so the single entry is wrapped in an array of its own.
    Json::Value single{Json::arrayValue};
    single.append(entries[index].json());
    const ConditionList* list = ConditionList::createWithJson(single);
    if (!list || list->conditions().empty()) return nullptr;
    return dynamic_cast<UserLevelCondition*>(list->conditions().front().get());
}

/// Every entry has a level, 0 when it opens nothing; the count is one past the last entry that holds.
int readLockLevels(SettingId id, int count, std::vector<int>& levels) {
    int unlocked = 0;
    // Leaves exactly `count` entries whatever the setting holds, so callers can index the levels
    // by any position or slot.
    levels.assign(count, 0);
    for (int index = 0; index < count; ++index) {
        UserLevelCondition* condition = levelConditionAt(id, index);
        if (!condition) continue;
        // Stored before the check, since a locked place has to show the level that opens it.
        levels[index] = condition->minLevel();
        // Not a count of the conditions that hold: if entries 0, 1 and 3 hold and 2 does not, the
        // result is 4, and place 2 is open as well.
        if (condition->check()) unlocked = index + 1;
    }
    return unlocked;
}

}  // namespace

EmbattleFrameworkPanel::~EmbattleFrameworkPanel() = default;

// Fails when there is no lineup to edit. The order matters: pets that are gone are removed before
// anything is drawn, and the lock counts are read for `initComponents` to use.
bool EmbattleFrameworkPanel::init() {
    friendCount_ = 0;
    fromPlaceType_ = 0;
    extraParams_.clear();
    tileIndex_.clear();
    loadData();
    if (!embattleInfo_) return false;
    fightPetMap_ = embattleInfo_->petMap();
    fightSkills_ = embattleInfo_->skills();
    dropPetsThatLeftTheBag();
    // A list of its own, because saving clears `fightSkills_` and refills it from this one.
    fightingSkills_ = ObjectVector::create(fightSkills_->all<Object>());
    readLocks();
    return initWithJson(findResource(ResourceKind::Layout, "XinBanBuZhen.json"));
}

void EmbattleFrameworkPanel::dropPetsThatLeftTheBag() {
    // Without a user there is no bag, and every pet is then dropped from the lineup.
    const PetBagModel* bag = currentUser() ? currentUser()->petBag() : nullptr;
    for (int position = 0; position < kPositions; ++position) {
        auto* pet = fightPetMap_->objectAt<PetModel>(std::to_string(position));
        if (!pet) continue;
        if (!bag || !bag->getPetById(pet->id())) {
            fightPetMap_->erase(position);
            continue;
        }
        // The temporary position is kept while the screen is open; leaving, confirming and saving
        // each set it back to 0.
        pet->set_tmpPosition(pet->position());
    }
}

void EmbattleFrameworkPanel::readLocks() {
    // Both results are limits: a place is open when its index is below them.
    unlockedPositions_ = readLockLevels(kPositionLocks, kPositions, positionLockLevels_);
    unlockedSkillSlots_ = readLockLevels(kSkillSlotLocks, kSkillSlots, skillLockLevels_);
}

void EmbattleFrameworkPanel::initComponents() {
    // A script may call it again after a load that failed and left no tree to fill.
    if (!root()) return;
    bindChildren();
    updateFightingPower();
    buildLists();

    skillPopupPanel_ = SkillPopupPanel::create();
    if (skillPopupPanel_) {
        root()->addChild(skillPopupPanel_, kOnTop);
        skillPopupPanel_->setVisible(false);
        // The picker gets the number of open slots as its limit, so the locks must have been read
        // by now.
        skillPopupPanel_->set_maxFightSkillCount(unlockedSkillSlots_);
    }
    // Applies the style already held, to give the button its picture now that the widgets are
    // bound.
    setButtonStyle(static_cast<int>(buttonStyle_));

    // `disableFriendHelpFunc` clears this flag when it is called before the screen is built;
    // called later, it hides the panel itself.
    if (helpersAllowed_) {
        panelZhuZhan_->setPositionX(kFriendPanelClosedX);
        buttonZhuZhan_->setNormalPicture(findResource(ResourceKind::OtherPicture, kHandleClosedPicture));
        buttonZhuZhan_->setHighlighted(true);
        buttonZhuZhan_->onTap([panel = Weak{this}] {
            if (panel) panel->onFriendHandle();
        });
    } else {
        panelZhuZhan_->setVisible(false);
    }

    // The first total comes from the saved lineup, because the loader has yet to make the tiles.
    // It is shown at once, without rolling.
    int power = 0;
    for (int position = 0; position < unlockedPositions_; ++position) {
        if (const auto* pet = fightPetMap_->objectAt<PetModel>(std::to_string(position))) {
            power += pet->getFinalFightingPower();
        }
    }
    setFightingPower(power, false);

    // Interval 0 runs the loader every frame, so a large bag does not hold up the opening of the
    // screen.
    schedule(kLoader, 0, [this](float) { loadPetsEachFrame(); });

    lineupLayer_ = Node::create();
    root()->addChild(lineupLayer_, kOnTop);

    // The count and the levels go in before `updateLockedCards`, which draws the locks from them.
    cardGroup_->set_maxFightPetCount(unlockedPositions_);
    cardGroup_->set_minLevelOfPositionLocks(positionLockLevels_);
    cardGroup_->updateLockedCards();
    redrawCards();

    buildSkillSlots();
    buttonFanHui_->onTap([panel = Weak{this}] {
        if (panel) panel->onBack();
    });
    buttonTiaoZhan_->onTap([panel = Weak{this}] {
        if (panel) panel->onConfirm();
    });
    initViewFinished();
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeGuides(); });
    ObserverManager::addObserver(kGuide1516, this, [this] {
        // Remembered so that `placeGuides` sets this step again on later guide messages.
        wasGuide1516Posted_ = true;
        GuideHelper::getInstance()->setGuide(buttonTiaoZhan_, kAfterDragGuide, this, kOnTop);
    });
    placeGuides();
    // Comes last because it moves widgets relative to where they stand: the friend panel, put at
    // 1061 above, ends at 973 on a narrow screen. A second call would shift everything again.
    fitScreenType();
}

void EmbattleFrameworkPanel::bindChildren() {
    widgetDiBan_ = getChildWidgetByName("Widget_DiBan");
    buttonFanHui_ = child<Button>("Button_FanHui");
    buttonTiaoZhan_ = child<Button>("Button_TiaoZhan");
    imageTiaoZhan_ = child<ImageView>("Image_TiaoZhan");
    panelZhuZhan_ = child("Panel_ZhuZhan");
    panelXunLianShiJiNeng_ = child("Panel_XunLianShiJiNeng");
    buttonZhuZhan_ = child<Button>("Button_ZhuZhan");
    labelZhanDouLi_ = child<TextWidget>("BitmapLabel_ZhanDouLi");
    labelYiXuanZe_ = child<Text>("Label_YiXuanZeShu");
}

void EmbattleFrameworkPanel::buildLists() {
    Node* place = child("Panel_Card");
    // Takes over the layout's panel if it can; otherwise an empty group is made, so `cardGroup_`
    // is filled either way where creation succeeds.
    cardGroup_ = makeIf<EmbattleCardGroup>([place](EmbattleCardGroup& group) { return group.initWithWidget(place); });
    if (!cardGroup_) cardGroup_ = EmbattleCardGroup::create();

    listView_ = child<ListView>("ListView_JingLingLieBiao");
    listView_->setInertia(true);
    listView_->setBounces(true);
    listView_->setItemMargin(kListMargin);
    // Looked up below the friend panel, so `bindChildren` must have run.
    friendListView_ = requireChild<ListView>(panelZhuZhan_, "ListView_Friend");
    friendListView_->setItemMargin(kFriendListMargin);
    friendListView_->setBounces(true);
    friendListView_->setInertia(true);
}

void EmbattleFrameworkPanel::buildSkillSlots() {
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Widget* holder = child("Panel_JiNeng_" + std::to_string(slot));
        SkillCardPanel* card = SkillCardPanel::create(SkillCardType::LineupSlot);
        if (!card) continue;
        card->setAnchorPoint({0.5F, 0.5F});
        // The anchor is the card's middle, so this point is its centre in the holder, and the
        // press effect shrinks it in place.
        card->setPosition(kSlotCardPlace);
        holder->addChild(card);
        card->buttonJiNeng()->addTouchEventListener([panel = Weak{this}, slot](Widget*, TouchPhase phase) {
            if (panel) panel->onSkillSlotTouched(slot, phase);
        });
        // The two lists grow together, so one index gives both the card and its holder.
        skillCards_.emplace_back(card);
        panelsSkill_.emplace_back(holder);
    }
    updateSkillPanels();
    if (skillPopupPanel_) {
        skillPopupPanel_->buttonGuanBi()->onTap([panel = Weak{this}] {
            if (panel) panel->onPickerClosed();
        });
    }
}

void EmbattleFrameworkPanel::fitScreenType() {
    if (!DeviceManager::getInstance()->isNarrowScreen()) return;
    buttonFanHui_->setScale(0.93F);
    buttonFanHui_->moveBy({kNarrowShift, 3});
    panelXunLianShiJiNeng_->setScale(0.95F);
    listView_->setScale(0.95F);
    listView_->moveBy({kNarrowShift, 0});
    panelZhuZhan_->setScale(1);
    panelZhuZhan_->moveBy({-kNarrowShift, 0});
}

void EmbattleFrameworkPanel::placeGuides() {
    GuideHelper& guide = *GuideHelper::getInstance();
    for (const char* step : kConfirmGuides) guide.setGuide(buttonTiaoZhan_, step, this, kOnTop);
    // This step is registered without a widget.
    guide.setGuide(nullptr, kLonelyGuide, this, kOnTop);
    if (!panelsSkill_.empty()) guide.setGuide(panelsSkill_.front(), kSkillSlotGuide, this, kOnTop);
    if (wasGuide1516Posted_) guide.setGuide(buttonTiaoZhan_, kAfterDragGuide, this, kOnTop);
}

// The list, one pet a frame

int EmbattleFrameworkPanel::loadPetNum() const {
    return petList_ ? petList_->size() : 0;
}

// Returns whether an entry was used up, not whether a tile was made; false means the end of the
// list. The index moves on before the early returns, otherwise an entry without a tile would keep
// `finishLoading` looping forever.
bool EmbattleFrameworkPanel::loadNextPet() {
    if (loadPetCurrentNum_ >= loadPetNum()) return false;
    auto* pet = dynamic_cast<PetModel*>(petList_->at(loadPetCurrentNum_));
    ++loadPetCurrentNum_;
    if (!pet) return true;
    Tile* tile = Tile::create(Tile::Type::Listed);
    if (!tile) return true;
    tile->updateWithData(pet);
    // Lets a tile be found by its pet's id.
    tileIndex_[pet->id()] = tile;
    panelsOfPet_.emplace_back(tile);
    tile->set_positionType(PositionType::InList);
    tile->set_sourceType(SourceType::Own);
    tile->setScale(kListTileScale);
    tile->setAnchorPoint({0.5F, 0.5F});
    tile->setLocalZOrder(kListTileZOrder);
    tile->setGlobalZOrder(kListTileZOrder);
    // Touches go by global order, and the root is what takes them.
    if (Node* tree = tile->root()) tree->setGlobalZOrder(kListTileZOrder);
    listView_->addItem(tile);
    addListenerToPetPanel(tile);
    afterLoadEachPet(tile, pet);
    // Only open positions are searched, so a pet saved at a locked one stays in the list. Pets are
    // compared by id, since the lineup may hold another object for the same pet.
    for (int position = 0; position < unlockedPositions_; ++position) {
        const auto* placed = fightPetMap_->objectAt<PetModel>(std::to_string(position));
        if (placed && placed->id() == pet->id()) movePetToFightingList(tile, position, false);
    }
    return true;
}

void EmbattleFrameworkPanel::loadPetsEachFrame() {
    // The end is noticed one frame after the last pet: with three pets, the fourth call finds
    // nothing and stops the loader.
    if (!loadNextPet()) {
        unschedule(kLoader);
        initViewFinished();
    }
    guideToFirstUnselected();
}

void EmbattleFrameworkPanel::finishLoading() {
    // Once the loader has ended there is nothing left to do, and `initViewFinished` must not run
    // again from here.
    if (!isScheduled(kLoader)) return;
    // The body is empty because the condition does the work, making all remaining tiles in this
    // one call.
    while (loadNextPet()) {
    }
    unschedule(kLoader);
    initViewFinished();
}

void EmbattleFrameworkPanel::guideToFirstUnselected() {
    // Runs after each loaded pet, so the guide moves on when the pet it pointed at has been
    // placed. If all are selected, the guide stays as it was.
    const auto unselected = std::ranges::find_if(panelsOfPet_, [](const Tile* tile) { return !tile->isSelected(); });
    if (unselected == panelsOfPet_.end()) return;
    // The closure is kept by the observer and may outlast the tile, hence the weak reference.
    const auto place = [this, tile = Weak<Tile>{*unselected}] {
        if (!tile) return;
        GuideHelper::getInstance()->setGuide(tile.get(), kFirstPetGuide, this, kOnTop);
        if (tile->pet() && tile->pet()->race() && tile->pet()->race()->id() == kSpecies1087) {
            GuideHelper::getInstance()->setGuide(tile.get(), kSpeciesGuide, this, kOnTop);
        }
    };
    place();
    ObserverManager::addObserver(GuideManager::messageKey(), this, place);
    allowMoveGuides();
}

// Fighting power and trainer skills

void EmbattleFrameworkPanel::updateFightingPower() {
    int power = 0;
    for (const auto& [index, tile] : positionCards_) {
        PetModel* pet = tile->pet();
        if (!pet) continue;
        // Equipment is worn at a position of the bag, so a pet that has none counts at the card's.
        if (pet->position() == 0) {
            // The position is lent for the calculation and taken back right after: a pet with
            // temporary position 2 counts as standing at 3. Without the reset it would look as if
            // it had a place in the bag's lineup.
            pet->set_position(pet->tmpPosition() + 1);
            power += pet->getFinalFightingPower();
            pet->set_position(0);
        } else {
            power += pet->getFinalFightingPower();
        }
    }
    setFightingPower(power, true);
}

void EmbattleFrameworkPanel::setFightingPower(int value, bool animate) {
    animate ? fightingPower_.rollTo(*this, labelZhanDouLi_, value) : fightingPower_.show(labelZhanDouLi_, value);
}

void EmbattleFrameworkPanel::updateSkillPanels() {
    // No list of chosen skills counts as an empty one.
    const auto skills = fightingSkills_ ? fightingSkills_->all<UserSkillModel>() : RetainedVector<UserSkillModel>{};
    for (int slot = 0; slot < std::ssize(skillCards_); ++slot) {
        SkillCardPanel* card = skillCards_[slot];
        // Cleared first, so a slot past the end of the chosen skills shows nothing. With two
        // skills, slots 0 and 1 are filled and the rest stay empty.
        card->updateCardWithSkill(nullptr);
        card->setLocked(slot >= unlockedSkillSlots_, skillLockLevels_.at(slot));
        if (slot < std::ssize(skills)) card->updateCardWithSkill(skills[slot]);
    }
}

// The press shrinks the card and every phase but a move restores it, so a cancelled touch does not
// leave it small. Only a touch that ended on an unlocked slot opens the picker.
void EmbattleFrameworkPanel::onSkillSlotTouched(int slot, TouchPhase phase) {
    SkillCardPanel* card = skillCards_.at(slot);
    if (phase == TouchPhase::Began) return card->setScale(kPressedSlotScale);
    if (phase == TouchPhase::Moved) return;
    card->setScale(1);
    if (phase != TouchPhase::Ended || card->isLocked() || !skillPopupPanel_) return;
    skillPopupPanel_->setVisible(true);
    skillPopupPanel_->updateWithData(currentUser() ? currentUser()->skills() : nullptr, fightingSkills_);
}

// The choice is taken over when the picker closes. It reaches the saved lineup later, in
// `saveEmbattleResult`.
void EmbattleFrameworkPanel::onPickerClosed() {
    fightingSkills_ = skillPopupPanel_->getSelectedSkill();
    skillPopupPanel_->setVisible(false);
    updateSkillPanels();
}

// Confirming, leaving and saving

const char* EmbattleFrameworkPanel::taskWord() const {
    return embattleType_ == EmbattleType::Arena ? "防守" : "出戰";
}

void EmbattleFrameworkPanel::onConfirm() {
    // What is counted and saved is where the pets will be, also for one still on its way back to the list.
    finishMoves();
    // Pets of the saved lineup that have no tile yet must be on their cards before they are
    // counted.
    finishLoading();
    resetLineupPets();
    const int placed = placedCount();
    if (placed == 0) return Utils::Tavin2d::showMessage(std::string{"請選擇"} + taskWord() + "精靈");
    // Asks only if more pets could be placed. With 6 open positions and 4 pets in the list, 4
    // placed pets raise no question but 3 do. The confirm style skips it.
    if (placed < unlockedPositions_ && placed < loadPetNum() && buttonStyle_ == ButtonStyle::Fight) {
        const std::string question =
            std::string{"您的"} + taskWord() + "精靈不足" + std::to_string(unlockedPositions_) + "只，是否繼續？";
        // The method ends here; `confirm` then runs from the dialog's callback, if the panel still
        // exists.
        return Utils::Dialog::showConfirmDialog(question, "", false, [panel = Weak{this}] {
            if (panel) panel->confirm();
        });
    }
    confirm();
}

void EmbattleFrameworkPanel::resetLineupPets() {
    // Goes by the lineup map; the pets on the cards are reset by `saveEmbattleResult` and
    // `onBack`.
    for (const std::string& key : fightPetMap_->keys()) {
        if (auto* pet = fightPetMap_->objectAt<PetModel>(key)) pet->set_tmpPosition(0);
    }
}

void EmbattleFrameworkPanel::confirm() {
    // The script's callback may close the screen.
    const Retained<EmbattleFrameworkPanel> keep{this};
    // Saved before the host is called, so its callback finds the new lineup in place.
    saveEmbattleResult();
    callHost();
    if (buttonStyle_ == ButtonStyle::Confirm) Utils::Tavin2d::showMessage(kSaved);
}

void EmbattleFrameworkPanel::callHost() {
    if (!host_) return;
    // The callback is a reference into the host, which must therefore outlive the call even if the
    // callback removes it.
    const Retained<EmbattleScene> host{host_.get()};
    if (const auto& callback = host->fightCallback()) callback(host);
}

// Leaving resets the temporary positions, tells the server when the screen was opened from the
// boss, and closes. Only the unsaved place asks first.
void EmbattleFrameworkPanel::onBack() {
    playSound(Sound::kBack);
    for (const auto& [index, tile] : positionCards_) {
        if (tile->pet()) tile->pet()->set_tmpPosition(0);
    }
    if (fromPlaceType_ == static_cast<int>(Place::Boss)) {
        // The request needs a JSON object. If the extra parameters are not one, it is skipped and
        // leaving goes on.
        if (const auto params = parseJson(extraParams_); params && params->isObject()) {
            NetworkManager::getInstance()->get("boss/exitBossFight", RequestParams{*params});
        }
    }
    if (fromPlaceType_ != static_cast<int>(Place::Unsaved)) return close();

    const auto save = [panel = Weak{this}] {
        if (!panel) return;
        // The host's callback may drop the screen, so the panel is held until all three steps are
        // done.
        const Retained<EmbattleFrameworkPanel> keep{panel.get()};
        panel->resetLineupPets();
        panel->saveEmbattleResult();
        panel->callHost();
    };
    const auto leave = [panel = Weak{this}] {
        if (panel) panel->close();
    };
    TongYongQueRenKuang* dialog = TongYongQueRenKuang::createWithExit(save, leave);
    if (!dialog) return;
    dialog->setText("您還沒有保存當前陣容，是否保存？");
    if (DeviceManager::getInstance()->isNarrowScreen()) dialog->moveBy({-DeviceManager::kNarrowSceneShift, 0});
    if (Node* scene = Stage::getInstance()->runningScene()) scene->addChild(dialog);
}

void EmbattleFrameworkPanel::close() {
    const Retained<EmbattleFrameworkPanel> keep{this};
    // With a host, the host is what gets removed; otherwise the panel removes itself. `keep` holds
    // the panel until that call has returned.
    if (host_) {
        host_->removeFromParent();
    } else {
        removeFromParent();
    }
}

void EmbattleFrameworkPanel::saveEmbattleResult() {
    // Both have to come before the maps are cleared: the loader reads `fightPetMap_` to place
    // pets, so clearing it first would lose those whose tiles are still to be made.
    finishMoves();
    finishLoading();
    // Cleared even without a list of chosen skills, in which case no skills are saved.
    fightSkills_->clear();
    // Scripts may have set no list of chosen skills.
    if (fightingSkills_) {
        for (Object* skill : fightingSkills_->all<Object>()) fightSkills_->push(skill);
    }

    helpFriends_.clear();
    for (const EmbattleFriendCardPanel* card : friendCards_) {
        // Only selected cards that carry a friend's help count, and just the id is kept.
        if (card->isSelected() && card->friendHelp()) helpFriends_.push_back(card->friendHelp()->id());
    }

    fightPetMap_->clear();
    // Rebuilt from the cards, keyed by position. Empty positions get no entry, so pets on cards 0
    // and 3 give the keys 0 and 3.
    for (const auto& [index, tile] : positionCards_) {
        PetModel* pet = tile->pet();
        if (!pet) continue;
        fightPetMap_->insert(index, pet);
        pet->set_tmpPosition(0);
    }
    // The callback is empty: callers go on at once, and nothing here depends on the answer.
    EmbattleManager::getInstance()->uploadEmbattleInfo(embattleInfo_, [](EmbattleModel*, int, const std::string&) {});
}

// Refuses nothing and runs the continuation before it returns. The pet and the position play no
// part in it.
void EmbattleFrameworkPanel::checkMovePetToFightingList(PetModel* /*pet*/, int /*position*/,
                                                        Continuation continuation) {
    continuation();
}

void EmbattleFrameworkPanel::checkMovePetToWaitingList(PetModel* /*pet*/, Continuation continuation) {
    continuation();
}

// Needs the button's image to be bound. An unknown style keeps the former picture but is still
// stored, and `onConfirm` then asks no question about free positions.
void EmbattleFrameworkPanel::setButtonStyle(int style) {
    if (style == static_cast<int>(ButtonStyle::Fight)) {
        imageTiaoZhan_->setPicture(findResource(ResourceKind::OtherPicture, kFightPicture));
    } else if (style == static_cast<int>(ButtonStyle::Confirm)) {
        imageTiaoZhan_->setPicture(findResource(ResourceKind::OtherPicture, kConfirmPicture));
    }
    buttonStyle_ = ButtonStyle{style};
}

// Works before and after the screen is built: the flag serves the first case, the null check and
// the hiding the second.
void EmbattleFrameworkPanel::disableFriendHelpFunc() {
    helpersAllowed_ = false;
    if (panelZhuZhan_) panelZhuZhan_->setVisible(false);
}

// A new map of what the cards hold now, by position from 0, so changing it does not touch the
// lineup that gets saved.
ObjectMap* EmbattleFrameworkPanel::getPets() const {
    ObjectMap* pets = ObjectMap::create();
    for (const auto& [index, tile] : positionCards_) {
        if (tile->pet()) pets->insert(index, tile->pet());
    }
    return pets;
}

void EmbattleFrameworkPanel::set_host(EmbattleScene* host) {
    // Null is allowed: `callHost` then does nothing, and `close` removes the panel itself.
    host_ = host;
}

void EmbattleFrameworkPanel::set_petList(ObjectVector* pets) {
    // The loader takes its pets from this list; null counts as an empty one.
    petList_ = pets;
}

void EmbattleFrameworkPanel::set_fightPetMap(ObjectMap* map) {
    fightPetMap_ = map;
}

void EmbattleFrameworkPanel::set_fightSkills(ObjectVector* skills) {
    fightSkills_ = skills;
}

void EmbattleFrameworkPanel::set_fightingSkills(ObjectVector* skills) {
    fightingSkills_ = skills;
}

void EmbattleFrameworkPanel::set_embattleInfo(EmbattleModel* lineup) {
    embattleInfo_ = lineup;
}

EmbattleFrameworkPanel::Tile* EmbattleFrameworkPanel::cardTile(int index) const {
    // Searches without adding an entry. A null tile in the map would break the loops that use each
    // tile unchecked.
    const auto found = positionCards_.find(index);
    return found == positionCards_.end() ? nullptr : found->second.get();
}

}  // namespace Quillmoor
