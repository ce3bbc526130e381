/*
 * Fills a pet's information view from a JSON layout and keeps it current through notifications.
 * updateViewWithPet is the main entry: it remembers the pet and redraws skill slots, equipment and
 * growth, and a refresh message runs it again for the remembered pet. A tapped learn button stores
 * its slot in chainID_ and opens the pop-up; when a learned skill is reported, the slots are
 * rebuilt and the stored slot plays an effect before its icon appears. Talents are drawn
 * separately by updatePetAttribute. bindChildren has to run before the drawing methods, which use
 * the widgets it finds.
 */
#include "screens/pets/views/JingLingXinXiPanel.h"

#include <charconv>

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/containers/ObjectMap.h"
#include "core/nodes/ExtraEffectSprite.h"
#include "core/script/LuaManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/QualityPictures.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/ViewEffects.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/info/PetInfoUIHelper.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "sprite_moreInfo.json";
// The slot index, counted from 0, is appended to this prefix and the next, so the first skill slot
// is Panel_JiNeng_0. The keys of a pet's skill map count from 1 instead.
constexpr const char* kSkillSlotPrefix = "Panel_JiNeng_";
constexpr const char* kEquipmentSlotPrefix = "Panel_ZhuangBei_";

// Guide steps: the third skill slot, and what follows a skill learned in the second.
constexpr const char* kSkillSlotGuide = "1005";
constexpr int kGuidedSkillSlot = 2;
constexpr const char* kLearnedGuide = "1007";
constexpr int kLearnedGuideSlot = 1;
constexpr int kLearnedGuideZOrder = 100;
constexpr double kGuideDelay = 0.3;
constexpr const char* kGuideTimer = "skillSlotGuide";

constexpr Vec2 kTalentTitleAt{91, 90};

// A skill slot: its lock, the level that opens it, the learn button and the skill's icon.
constexpr const char* kLockPicture = "resource/images/skill/JiNengJieSuoDi.png";
constexpr const char* kLockName = "Image_JieSuo";
constexpr Vec2 kLockAt{40, 40};
constexpr const char* kUnlockLevelText = "%d级解锁";
constexpr const char* kUnlockLevelName = "Button_Unlock_Level";
constexpr Vec2 kUnlockLevelAt{40, 42};
constexpr float kUnlockLevelFontSize = 20;
constexpr float kSlotPartScale = 0.8F;
constexpr int kLockZOrder = 1;
constexpr int kUnlockLevelZOrder = 5;
constexpr const char* kLearnNormal = "JiaHaoZhengChang.png";
constexpr const char* kLearnPressed = "JiaHaoAnXia.png";
constexpr const char* kLearnButtonName = "Button_JiaHao";
// Higher than the lock at 1, the level text at 5 and the learn button, which is added without an
// order, so a learned skill covers whatever fillSkillSlot put in the slot.
constexpr int kIconZOrder = 60;
constexpr const char* kSkillWarning =
    "[Warning][JingLingXinXiPanel::updateSkillsWithPet] pet 技能数据错误，错误的index=%d (1-4合法) , "
    "请检查skill字段，petid = %s";

// The learn pop-up.
constexpr int kPopUpZOrder = 1;
constexpr int kPopUpTag = 1;

// The effect of a skill just learned.
constexpr const char* kLearnSheet = "pet/learnSkill.plist";
constexpr const char* kLearnFrames = "image/Pet_LearnSkill/%03d.png";
constexpr ViewEffects::Placing kLearnPlacing{{39.76F, 38.4F}, {0.5F, 0.5F}, 2.0F, 101};

// Equipment.
constexpr const char* kEquipmentTileName = "ZhuangBeiTuBiao";
constexpr const char* kNoEquipmentText = "非上阵精灵无装备";
constexpr const char* kNoEquipmentName = "NoEquipmentTip";
constexpr float kNoEquipmentFontSize = 28;
constexpr Vec2 kNoEquipmentAt{180, 50};

// Talents: one tile each along the first page.
constexpr int kFirstTalentTag = 100;
/// The tags that a refresh clears even when fewer talents were shown.
constexpr int kTalentTagsCleared = 4;
constexpr Size kTalentSize{100, 100};
constexpr float kFirstTalentX = 155;
constexpr float kTalentStep = 88;
constexpr float kTalentY = 90;
constexpr float kTalentScale = 0.8F;
constexpr int kTalentZOrder = 100;
constexpr const char* kTalentDialog = "gui.ui.pet.PetAttribute";
constexpr int kTalentDialogZOrder = 1000;

// Scales by width alone and keeps the proportions: a node 100 wide in a slot 80 wide gets 0.8. A
// node without a width keeps its scale, which avoids a division by zero.
void scaleToWidth(Node* node, const Node* slot) {
    const float width = node->getContentSize().width;
    if (width > 0) node->setScale(slot->getContentSize().width / width);
}

/// 0 for a key that is no number.
int slotNumberOf(const std::string& key) {
    // Stays 0 when from_chars finds no digits or a value too large for int, and the caller rejects
    // 0 as out of range. Text after the digits is ignored, so "2x" gives 2.
    int number = 0;
    std::from_chars(key.data(), key.data() + key.size(), number);
    return number;
}

/// A plain picture, or a grey one; anchored at its lower left corner. Null when it does not load.
Sprite* talentPicture(const std::string& path, bool plain) {
    if (path.empty()) return nullptr;
    Sprite* picture = plain ? Sprite::create(path) : ExtraEffectSprite::createGreySprite(path);
    if (picture) picture->setAnchorPoint({0, 0});
    return picture;
}

}  // namespace

bool JingLingXinXiPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

// Binds the widgets first, since the tap handler, the subscriptions and the guide timer work on
// them. The view starts on its first page, and the button leads back to it from the second.
void JingLingXinXiPanel::initComponents() {
    bindChildren();
    panelXinXiSecond_->setVisible(false);
    buttonMoreToFirst_->onTap([view = Weak{this}] {
        playSound(Sound::kButton);
        if (!view) return;
        view->panelXinXiSecond_->setVisible(false);
        view->panelXinXiFirst_->setVisible(true);
    });
    if (ImageView* title = ImageView::create(findResource(ResourceKind::OtherPicture, "pet/TeXing.png"))) {
        title->setName("Image_TeXing");
        title->setPosition(kTalentTitleAt);
        panelXinXiFirst_->addChild(title);
    }
    listen();
    placeSkillGuideSoon();
}

void JingLingXinXiPanel::bindChildren() {
    Node* tree = root();
    panelXinXiFirst_ = requireChild<ImageView>(tree, "Image_XiangXiXinXi_First");
    panelXinXiSecond_ = requireChild<ImageView>(tree, "Image_XiangXiXinXi_Second");
    imageJingHuaLianTiShi_ = requireChild<ImageView>(tree, "Image_BuKeJinHuaTiShi");
    labelChengZhangZhi_ = requireChild<Text>(tree, "Label_ChengZhangZhi");
    buttonMoreToFirst_ = requireChild<Button>(tree, "Button_GengDuo_ToFirst");
    // The panels are stored in index order, so skillPanels_[k] is the widget numbered k.
    // fillSkillSlot, addSkillIcon and the guide rely on that.
    for (int index = 0; index < kSkillSlots; ++index) {
        skillPanels_.emplace_back(requireChild<Widget>(tree, kSkillSlotPrefix + std::to_string(index)));
    }
    for (int index = 0; index < kEquipmentSlots; ++index) {
        equipmentPanels_.emplace_back(requireChild<Widget>(tree, kEquipmentSlotPrefix + std::to_string(index)));
    }
}

void JingLingXinXiPanel::listen() {
    // The pop-up names the slot it taught; the view plays the effect in the slot whose button was tapped.
    ObserverManager::addObserverString(JiNengXueXiTanBan::kSkillLearned, this,
                                       [this](const std::string&) { updateSkillsWithPet(currentPet_, true); });
    // A guide message places the hint again, after the same short delay as at the start.
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeSkillGuideSoon(); });
    // The message's argument is ignored: the pet shown last is drawn again, and nothing happens
    // before a first pet is set.
    ObserverManager_Old::getInstance()->addObserver(ObserverKeyPetInfoRefresh, this, [this](void*) {
        if (currentPet_) updateViewWithPet(currentPet_);
    });
}

void JingLingXinXiPanel::placeSkillGuideSoon() {
    scheduleOnce(kGuideTimer, kGuideDelay, [this] {
        // The hint is given the slot's panel and not a child of it, because fillSkillSlot removes
        // the children at each redraw while the panel stays.
        GuideHelper::getInstance()->setGuide(skillPanels_[kGuidedSkillSlot], kSkillSlotGuide, this, 0);
    });
}

void JingLingXinXiPanel::placeLearnedGuide() {
    // The grandparent is looked up at each call, so the guide goes to wherever the view hangs at
    // that moment. Without a parent, null is passed on.
    const auto place = [this] {
        Node* grandparent = parent() ? parent()->parent() : nullptr;
        GuideHelper::getInstance()->setGuide(nullptr, kLearnedGuide, grandparent, kLearnedGuideZOrder);
    };
    place();
    // The exchange returns the old value and sets the flag in one step. The first call goes on to
    // subscribe and later calls stop here, so one subscription exists however often the second
    // slot is taught.
    if (std::exchange(followsLearnedGuide_, true)) return;
    // Placing is all it does: a subscription made while the notification is posted would be called in the same post.
    ObserverManager::addObserver(GuideManager::messageKey(), this, place);
}

void JingLingXinXiPanel::updateViewWithPet(PetModel* pet) {
    // Refused before currentPet_ changes, so the view stays with the previous pet. The code below
    // can then read race() without checking it again.
    if (!pet || !pet->race()) return;
    currentPet_ = pet;
    PetInfoUIHelper::getInstance()->updateViewWithPet(this, pet, PetInfoScene::Information);
    // A plain redraw plays no effect, even when chainID_ still names a slot.
    updateSkillsWithPet(pet, false);
    updateEquipments(*pet);
    labelChengZhangZhi_->setText(std::to_string(pet->race()->growth()));
}

// Works in two passes: the first draws the pieces the pet wears and marks their slots, the second
// empties the slots left unmarked. Position 0 means outside the lineup; the slots are then hidden
// and the tip takes their place.
void JingLingXinXiPanel::updateEquipments(PetModel& pet) {
    const bool inLineup = pet.position() != 0;
    for (Widget* slot : equipmentPanels_) slot->setVisible(inLineup);
    showNoEquipmentTip(inLineup);

    std::array<bool, kEquipmentSlots> filled{};
    for (EquipmentModel* piece : pet.getEquipments()) {
        // Types 1 to 4 belong to slots 0 to 3, so type 3 goes to index 2. A piece without a
        // template gets -1 and is skipped by the range check, as is a type above 4.
        const int index = piece->equipment() ? piece->equipment()->type() - 1 : -1;
        if (index < 0 || index >= kEquipmentSlots) continue;
        // Marked before the comparison below, since a piece that is already shown must also keep
        // its slot from being emptied.
        filled[index] = true;
        Widget* slot = equipmentPanels_[index];
        Retained<EquipmentModel>& shown = equipmentShown_[index];
        // Compares the model objects, not their contents, so a tile is drawn again when another
        // object takes the slot.
        if (shown == piece) continue;
        auto* tile = slot->find<ZhuangBeiTuBiaoPanel>(kEquipmentTileName);
        if (!tile) {
            tile = ZhuangBeiTuBiaoPanel::create(ZhuangBeiTuBiaoType::WithLevel);
            tile->setName(kEquipmentTileName);
            scaleToWidth(tile, slot);
            slot->addChild(tile);
        }
        tile->updateWithData(piece);
        shown = piece;
    }
    for (int index = 0; index < kEquipmentSlots; ++index) {
        if (filled[index]) continue;
        equipmentPanels_[index]->removeAllChildren();
        // Forgotten together with the tile. Otherwise the same piece, put on again, would count as
        // shown and the slot would stay empty.
        equipmentShown_[index].reset();
    }
}

void JingLingXinXiPanel::showNoEquipmentTip(bool inLineup) {
    // Created at first use in the parent of the equipment slots and not in a slot, because the
    // slots are hidden just when the tip is needed. The reference is weak: the parent owns the
    // text, and a new one is made if the old one is gone.
    if (!labelNoEquipment_) {
        Node* holder = equipmentPanels_.front()->parent();
        if (!holder) return;
        Text* tip = Text::create(kNoEquipmentText, Config::Font::cch, kNoEquipmentFontSize);
        tip->setName(kNoEquipmentName);
        tip->setPosition(kNoEquipmentAt);
        holder->addChild(tip);
        labelNoEquipment_ = tip;
    }
    labelNoEquipment_->setVisible(!inLineup);
}

// Rebuilds the slots in two steps: first each slot as locked or learnable, then the icons of the
// pet's skills on top. A pet without a skill map keeps the bare slots. The pet needs a race,
// because fillSkillSlot reads the unlock levels from it.
void JingLingXinXiPanel::updateSkillsWithPet(PetModel* pet, bool animate) {
    if (!pet) return;
    for (int index = 0; index < kSkillSlots; ++index) fillSkillSlot(index, pet);
    const ObjectMap* skills = pet->skillMap();
    if (!skills) return;
    for (const std::string& key : skills->keys()) {
        const int number = slotNumberOf(key);
        // Valid keys are "1" to "4". A wrong key is logged and skipped, and the remaining skills
        // still get their icons.
        if (number < 1 || number > kSkillSlots) {
            logLine(kSkillWarning, number, pet->id());
            continue;
        }
        addSkillIcon(number, skills->objectAt<SkillModel>(key), animate);
    }
}

void JingLingXinXiPanel::fillSkillSlot(int index, PetModel* pet) {
    Widget* slot = skillPanels_[index];
    // This also takes away the icon of an earlier pet or skill, which is why addSkillIcon has to
    // follow for each skill the pet has.
    slot->removeAllChildren();
    ImageView* lock = ImageView::create(kLockPicture);
    lock->setName(kLockName);
    lock->setPosition(kLockAt);
    lock->setScale(kSlotPartScale);
    slot->addChild(lock, kLockZOrder);

    // The first slot is always open; element k of the list opens slot k + 1.
    const std::vector<int>& locks = pet->race()->skilllock();
    // With the list 10, 20, 30, index 1 reads 10 and index 3 reads 30. A pet of level 9 finds the
    // second slot locked; at level 10 it gets the learn button. A slot beyond the end of a shorter
    // list gets 0 and is open.
    const int unlockLevel = index > 0 && index <= std::ssize(locks) ? locks[index - 1] : 0;
    Text* level = Text::create(formatText(kUnlockLevelText, unlockLevel), Config::Font::cch, kUnlockLevelFontSize);
    level->setName(kUnlockLevelName);
    level->setPosition(kUnlockLevelAt);
    level->setScale(kSlotPartScale);
    slot->addChild(level, kUnlockLevelZOrder);
    // A locked slot ends here, with its lock and level visible and no button to tap.
    if (pet->level() < unlockLevel) return;

    lock->setVisible(false);
    level->setVisible(false);
    Button* learn = Button::create(findResource(ResourceKind::CommonPicture, kLearnNormal),
                                   findResource(ResourceKind::CommonPicture, kLearnPressed));
    learn->setName(kLearnButtonName);
    learn->setAnchorPoint({0, 0});
    learn->setScale(kSlotPartScale);
    // The handler retains the pet it was made for. The view is held weakly, because the button is
    // its own descendant and must not keep it alive.
    learn->onTap([view = Weak{this}, pet = Retained{pet}, index] {
        if (!view) return;
        // Stored before the pop-up opens, because the learned message is answered with the effect
        // in this slot. A tap in the third slot stores 2 and opens the pop-up for slot 3.
        view->chainID_ = index;
        view->showXueXiTanBan(pet, index + 1);
    });
    slot->addChild(learn);
}

void JingLingXinXiPanel::addSkillIcon(int slotNumber, SkillModel* skill, bool animate) {
    if (!skill) return;
    Widget* slot = skillPanels_[slotNumber - 1];
    JiNengTuBiaoPanel* icon = JiNengTuBiaoPanel::create(JiNengTuBiaoType::Slot);
    icon->updateWithData(skill);
    scaleToWidth(icon, slot);
    // The icon is not added here in this case; playLearnEffect adds it when the effect is over.
    // With chainID_ at -1 the sum is 0, which matches no slot.
    if (animate && slotNumber == chainID_ + 1) return playLearnEffect(slot, icon);
    slot->addChild(icon, kIconZOrder);
}

// The icon has no parent while the effect plays, so the callback retains it. The slot index is
// copied at the start, because the callback resets chainID_ before it decides on the guide.
void JingLingXinXiPanel::playLearnEffect(Widget* slot, Node* icon) {
    const std::string sheet =
        getPlist(DataManager::getInstance()->getResourceInBundle(ResourceKind::EffectFrames, kLearnSheet));
    // Without the sheet the skill shows at once.
    ViewEffects::playOnce(slot, sheet, kLearnFrames, kLearnPlacing,
                          [view = Weak{this}, slot = Weak{slot}, icon = Retained{icon}, learned = chainID_] {
                              if (!view || !slot) return;
                              // Back to none, so that a later animated update does not repeat the
                              // effect in this slot.
                              view->chainID_ = -1;
                              slot->addChild(icon, kIconZOrder);
                              if (learned == kLearnedGuideSlot) view->placeLearnedGuide();
                          });
}

void JingLingXinXiPanel::updatePetAttribute(PetModel* pet, bool /*flag*/) {
    // Runs over the larger of the two counts: after six talents it clears tags 100 to 105, after
    // two it still clears 100 to 103.
    for (int tag = kFirstTalentTag; tag < kFirstTalentTag + std::max(kTalentTagsCleared, talentsShown_); ++tag) {
        panelXinXiFirst_->removeChildByTag(tag);
    }
    talentsShown_ = 0;
    if (!pet || !pet->race()) return;
    // The increment gives position 0 to the first talent and leaves the total in talentsShown_ for
    // the next clearing.
    for (const PetAttributeModel* talent : pet->race()->getPetAttributeModels()) addTalent(*talent, talentsShown_++);
}

void JingLingXinXiPanel::addTalent(const PetAttributeModel& talent, int position) {
    Widget* tile = Widget::create();
    tile->setContentSize(kTalentSize);
    // The third talent, position 2, stands at x = 155 + 2 * 88 = 331 and gets tag 102, by which
    // updatePetAttribute later removes it.
    tile->setPosition({kFirstTalentX + kTalentStep * static_cast<float>(position), kTalentY});
    tile->setScale(kTalentScale);
    tile->setName("Widget_TeXing_" + std::to_string(position));
    panelXinXiFirst_->addChild(tile, kTalentZOrder, kFirstTalentTag + position);

    const bool plain = talent.isFullyUnlocked();
    const std::string icon =
        talent.icon().empty() ? "" : findResource(ResourceKind::OtherIcon, "attribute/" + talent.icon());
    if (Sprite* picture = talentPicture(icon, plain)) tile->addChild(picture);
    // A quality outside the six colours has no frame.
    if (Sprite* frame = talentPicture(QualityPictures::frame(talent.quality()), plain)) tile->addChild(frame);

    // While isShenHe() holds, the tile is a picture without touch or dialog.
    if (ShenHeManager::getInstance()->isShenHe()) return;
    tile->setTouchEnabled(true);
    // The id is copied, so the handler does not depend on the talent's model. The scene is looked
    // up at the tap, since the dialog belongs on the one running then.
    tile->onTap([id = talent.id()] {
        Node* scene = Stage::getInstance()->runningScene();
        Node* dialog = LuaManager::getInstance()->loadNodeFromFile(kTalentDialog, {id});
        if (scene && dialog) scene->addChild(dialog, kTalentDialogZOrder);
    });
}

void JingLingXinXiPanel::showXueXiTanBan(PetModel* pet, int slot) {
    Node* scene = Stage::getInstance()->runningScene();
    // Created just when there is both a pet to teach and a scene to hold the pop-up, so nothing is
    // left without a parent. The data is filled in before it is added to the scene.
    JiNengXueXiTanBan* popup = pet && scene ? JiNengXueXiTanBan::create() : nullptr;
    if (!popup) return;
    popup->updateViewWithData(std::to_string(pet->faction()), pet, slot);
    scene->addChild(popup, kPopUpZOrder, kPopUpTag);
}

void JingLingXinXiPanel::playJumpAction() {
    ViewEffects::hop(root() ? root()->find("Image_ShuXingXinXi") : nullptr);
}

void JingLingXinXiPanel::set_currentPet(PetModel* pet) {
    currentPet_ = pet;
}

void JingLingXinXiPanel::set_lastTouchPet(PetModel* pet) {
    lastTouchPet_ = pet;
}

}  // namespace Quillmoor
