/*
 * Shows one skill with its texts, experience bar and four tools, and spends those tools to raise
 * it. A press sends a request for a single tool; if it is held, quickUpgrade feeds batches to the
 * local skill and takes them from the bag, and the release sends their total in one request. Both
 * replies end in takeOver, which adopts the returned skill and redraws through updateViewWithData.
 * upgradeBusy_ keeps presses and batches back while the single request is out, and quickUsed_
 * tells the release that there is a hold to report.
 */
#include "screens/skills/SkillShengJiPanel.h"

#include <array>
#include <charconv>

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/script/LuaManager.h"
#include "core/script/RichUI.h"
#include "core/script/Tavin2d.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/TileTypes.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "game/skills/SkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/HoldRepeat.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "JiNeng_XiangXiXinXi_YouCeXinXi.json";
// The order is that of the tool slots: entry 0 belongs to "Panel_WuPing_0", and the array needs an
// entry for each of them.
constexpr std::array kToolIds{"303001", "303002", "303003", "303004"};
constexpr const char* kToolDialog = "gui/ui/dialogs/ToolInfoDialog";

constexpr const char* kTalentKept = "天賦技能不能遺忘";
constexpr const char* kAtPetLevel = "技能等級不能高于精靈等級";
constexpr const char* kAtLastLevel = "技能已達最高等級";
constexpr const char* kNoToolsLeft = "物品不足，無法升級";
constexpr int kTalentSlot = 1;

// A hold spends its first batch after 0.7 s, then one every 0.2 s.
constexpr double kFirstStepDelay = 0.7;
constexpr double kStepInterval = 0.2;

constexpr const char* kTipText = "長按快速升級";
constexpr float kTipSize = 20;
constexpr int kTipOutline = 1;
constexpr int kTipZOrder = 10;
constexpr float kToolScale = 0.8F;

// The two rich texts of "Panel_XiaoGuo": the effect below, with the next level's beside it, the description above.
constexpr int kTextWidth = 445;
constexpr Vec2 kEffectAt{9, 23};
constexpr Vec2 kDescriptionAt{10, 90};
constexpr const char* kEffectCaption = "[o@c:9#效果: ]";
constexpr const char* kNextLevelEffect = "[c:9#  (升級:%s)]";
constexpr int kCaptionSize = 23;
constexpr int kTextSize = 21;

constexpr const char* kActiveMark = "ZhuDong.png";

// The upper card starts up when another skill is shown.
constexpr const char* kCard = "backUp";
// The offsets cancel out (15 - 19 + 4), so the card comes back to its place after 0.18 seconds.
constexpr std::array<std::pair<double, Vec2>, 3> kCardHop{{{0.03, {0, 15}}, {0.1, {0, -19}}, {0.05, {0, 4}}}};

constexpr float kNarrowScale = 0.9F;
constexpr Vec2 kNarrowShift{55, 20};

/// A skeletal effect of a level-up, on the panel; it shows for `seconds` and is taken away.
struct LevelUpEffect {
    const char* file;
    const char* armature;
    Vec2 position;
    int zOrder;
    float scale;
    double seconds;
};

constexpr const char* kEffectMovement = "Main";
// Behind the upper card, over the skill's icon and over the experience bar.
constexpr LevelUpEffect kBackGroundEffect{
    "animation/pet/skillLevelUp/backGoundEffect.json", "skillUp_backGoundEffect", {675.92F, 486.4F}, -1, 1.0F, 1.5};
constexpr LevelUpEffect kFrameEffect{
    "animation/pet/skillLevelUp/skillLevelUpFrame.json", "skillLevelUpFrame", {673.65F, 480}, 200, 0.86F, 1.5};
constexpr LevelUpEffect kBarEffect{
    "animation/pet/skillLevelUp/ExperienceBarEffect.json", "ExperienceBarEffect", {937.2F, 284.8F}, 200, 0.77F, 1.0};

constexpr double kToolGuideDelay = 0.3;
constexpr const char* kToolGuideKey = "SkillShengJi_ToolGuide";
constexpr std::array kToolGuides{"703", "39021"};
constexpr int kToolGuideZOrder = 10;
constexpr const char* kUpgradeGuide = "704";
constexpr int kUpgradeGuideZOrder = 1000;

std::string numbered(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

bool isInReview() {
    return ShenHeManager::getInstance()->isShenHe();
}

int slotNumber(const std::string& text) {
    int number = 0;
    // Reads leading digits and ignores what follows: "2" and "2x" both give 2. An empty text or
    // one without a leading number leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// It has reached the pet's level and cannot take more.
bool isAtPetLevel(const SkillModel& skill, const PetModel& pet) {
    // Both conditions count. A level 20 skill of a level 20 pet with 50 of 100 experience still
    // takes tools; at 100 of 100 it is refused.
    return skill.level() >= pet.level() && skill.exp() >= skill.levelUpExp();
}

/// Why no tool may go to the skill now, or null. Experience at the last level would buy nothing.
const char* refusalOf(const SkillModel& skill, const PetModel& pet) {
    // Asked first, so a skill that is at its last level and also level with the pet gets the
    // message about the last level.
    if (skill.isAtLastLevel()) return kAtLastLevel;
    if (isAtPetLevel(skill, pet)) return kAtPetLevel;
    return nullptr;
}

int owned(const ToolModel& tool) {
    return ItemManager::getInstance()->getItemCount(tool.id());
}

void playEffect(UIWidget& panel, const LevelUpEffect& levelUp) {
    const std::string path = findResource(ResourceKind::Armature, levelUp.file);
    // The file has to be in the cache before an armature can be created from it by name. If it is
    // missing, the level-up simply goes without this effect.
    if (path.empty() || !ArmatureCache::getInstance()->addFile(panel.getArmature(path))) return;
    Armature* effect = Armature::create(levelUp.armature);
    if (!effect) return;
    effect->setAnchorPoint({0.5F, 0.5F});
    effect->setPosition(levelUp.position);
    effect->setScale(levelUp.scale);
    // Hidden until the sequence below shows it and starts its movement.
    effect->setVisible(false);
    panel.addChild(effect, levelUp.zOrder);
    // The panel's parent keeps the time, as it does for the screen's other effects.
    Node* clock = panel.parent() ? panel.parent() : &panel;
    clock->runAction(Actions::sequence({
        Actions::targeted(effect, Actions::show()),
        Actions::call([effect = Weak{effect}] {
            // The sequence runs on another node, so the effect may be gone when its turn comes.
            if (effect) effect->play(kEffectMovement, Armature::Looping::Once);
        }),
        Actions::delay(levelUp.seconds),
        Actions::targeted(effect, Actions::removeSelf()),
    }));
}

}  // namespace

void SkillShengJiPanel::set_skill(SkillModel* skill) {
    skill_ = skill;
}

void SkillShengJiPanel::set_pet(PetModel* pet) {
    // Redraws nothing. updateViewWithData compares its pet with this one, so a pet set here
    // beforehand no longer counts as newly shown and the bar rolls instead of jumping.
    pet_ = pet;
}

bool SkillShengJiPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void SkillShengJiPanel::initComponents() {
    upgradeBusy_ = false;
    quickUsed_ = false;
    quickTotal_ = 0;
    pressedSkillId_.clear();
    // Has to precede the calls below, which use the bound widgets without looking them up again.
    bindChildren();
    replaceTip();
    wireTools();
    wireForget();
    listenForLearnedSkills();
    // The guides are placed on the parent of this panel's parent, so the delay gives the panel
    // time to be attached. Should it still be loose, a later guide message places them.
    scheduleOnce(kToolGuideKey, kToolGuideDelay, [this] { placeToolGuides(); });
    fitNarrowScreen();
    if (isInReview()) hideForReview();
}

void SkillShengJiPanel::bindChildren() {
    buttonYiWang_ = child<Button>("Button_YiWang");
    labelMingZi_ = child<Text>("Label_JiNengMingZi");
    panelTuBiao_ = child("Panel_JiNengTuBiao");
    panelAnger_ = child("Panel_Anger");
    panelXiaoGuo_ = child("Panel_XiaoGuo");
    miaoSu_ = child<Text>("Label_MiaoSu");
    qiangDu_ = child<Text>("Label_QiangDu");
    // The three lists run in parallel by slot number. They are filled by appending, so a second
    // run would lengthen them and leave the old widgets in front. A tool that the table lacks
    // stays as a null entry, which showTools and onToolPressed allow for.
    for (int slot = 0; slot < kToolSlots; ++slot) {
        wuPingPanels_.emplace_back(child(numbered("Panel_WuPing_", slot)));
        wuPingExpLabels_.emplace_back(child<Text>(numbered("Label_Exp_", slot)));
        tools_.emplace_back(findRow<ToolModel>(kToolIds[slot]));
    }
    labelDengJi_ = child<TextWidget>("BitmapLabel_DengJi");
    labelDengJi1_ = child<TextWidget>("BitmapLabel_DengJi_0");
    imageJingYanTiaoBeiJing_ = child<ImageView>("Image_JingYanTiaoBeiJing");
    imageJingYanTiao_ = child<ImageView>("Image_JingYanTiao");
    imageType_ = child<ImageView>("Image_Type");
    labelInitAnger_ = child<TextWidget>("BitmapLabel_Init");
    labelAccumAnger_ = child<TextWidget>("BitmapLabel_Add");
    labelJingYanZhi_ = child<Text>("Label_JingYanZhi");
    bar_.setImages(imageJingYanTiaoBeiJing_, imageJingYanTiao_);
}

/// The layout's tip makes way for one in the screen's own font.
void SkillShengJiPanel::replaceTip() {
    Widget* tip = child("Label_Tip");
    tip->setVisible(false);
    Text* label = Text::create(kTipText, Config::Font::fzzy, kTipSize);
    label->setOutline(Colors::Black, kTipOutline);
    // The new label goes under the same parent as the old tip, so the old position can be taken
    // over unchanged.
    label->setPosition(tip->position());
    if (Node* holder = tip->parent()) holder->addChild(label, kTipZOrder);
}

void SkillShengJiPanel::wireTools() {
    for (int slot = 0; slot < kToolSlots; ++slot) {
        // The handlers hold the panel weakly, and a press on a panel that is gone answers false.
        HoldRepeat::Handlers handlers{
            .press = [panel = Weak{this}, slot] { return panel && panel->onToolPressed(slot); },
            .repeat =
                [panel = Weak{this}] {
                    if (panel) panel->quickUpgrade(static_cast<float>(kStepInterval));
                },
            .release =
                [panel = Weak{this}, slot] {
                    if (panel) panel->onToolReleased(slot);
                },
        };
        // Panel and key are the same pair that stopHold passes on, so it can end the hold of
        // whichever tool is pressed.
        HoldRepeat::attach(wuPingPanels_[slot], this, std::move(handlers),
                           {kQuickUpgradeKey, kFirstStepDelay, kStepInterval});
    }
}

void SkillShengJiPanel::wireForget() {
    buttonYiWang_->onTap([panel = Weak{this}] {
        if (!panel) return;
        playSound(Sound::kButton);
        // Read at the time of the tap, so the button acts on the skill shown then, not on the one
        // shown when it was wired.
        SkillModel* skill = panel->skill_;
        if (!skill) return;
        if (skill->index() > kTalentSlot) {
            // Just a request: the panel itself neither removes the skill nor redraws.
            ObserverManager_Old::getInstance()->postMessage(SkillForgetRequested, skill);
        } else {
            Utils::Tavin2d::showMessage(kTalentKept);
        }
    });
}

void SkillShengJiPanel::listenForLearnedSkills() {
    ObserverManager::addObserverString(JiNengXueXiTanBan::kSkillLearned, this, [this](const std::string& slot) {
        if (!pet_) return;
        // A text without a number asks for slot 0. If no skill comes back, updateViewWithData
        // returns without a change.
        updateViewWithData(pet_, pet_->getSkillByIndex(slotNumber(slot)), true, true);
    });
}

void SkillShengJiPanel::fitNarrowScreen() {
    if (!DeviceManager::getInstance()->isNarrowScreen()) return;
    setScale(kNarrowScale);
    moveBy(kNarrowShift);
}

void SkillShengJiPanel::hideForReview() {
    for (Text* label : wuPingExpLabels_) label->setVisible(false);
    labelJingYanZhi_->setVisible(false);
}

void SkillShengJiPanel::updateViewWithData(PetModel* pet, SkillModel* skill, bool full, bool animate) {
    if (!pet || !skill) return;
    // Must be worked out before pet_ is replaced. It tells setProgress to jump to the new pet's
    // experience, as rolling from another pet's value would suggest a gain.
    firstShow_ = !pet_ || pet_ != pet;
    pet_ = pet;
    skill_ = skill;

    // Name, level, effect and anger are left alone on a mere gain of experience; callers pass
    // `full` when the level or the skill changes. The icon, the bar and the tools are refreshed in
    // either case.
    if (full) {
        showTexts(pet, skill);
        showAnger(*skill);
    }
    showIcon(skill);
    labelJingYanZhi_->setText(formatText("EXP %d/%d", skill->exp(), skill->levelUpExp()));
    setProgress(imageJingYanTiaoBeiJing_, imageJingYanTiao_, skill->exp(), skill->levelUpExp());
    showTools();
    if (animate) shengJiPanelChange();
}

void SkillShengJiPanel::showTexts(PetModel* pet, SkillModel* skill) {
    labelMingZi_->setText(skill->name());
    const std::string level = formatText("Lv.%d", skill->level());
    for (TextWidget* label : {labelDengJi_.get(), labelDengJi1_.get()}) {
        label->setText(level);
        label->setVisible(!isInReview());
    }

    panelXiaoGuo_->removeAllChildren();
    const std::vector<std::string> texts = skill->powerDescription(pet);
    // Entry 0 is the description and entry 1 the effect. An entry that is missing becomes an empty
    // text instead of a read past the end.
    const auto textAt = [&texts](std::size_t index) { return index < texts.size() ? texts[index] : std::string{}; };
    if (RichUI* effect = RichUI::create(kTextWidth)) {
        effect->addFormatedText(kEffectCaption, Config::Font::cch, kCaptionSize);
        effect->addFormatedText(textAt(1), Config::Font::cch, kTextSize);
        // At the last level there is no next one, and the effect stands without the part in
        // brackets.
        if (const SkillModel* next = skill->getNextLevel()) {
            const std::vector<std::string> nextTexts = next->powerDescription(pet);
            const std::string nextEffect = nextTexts.size() > 1 ? nextTexts[1] : std::string{};
            effect->addFormatedText(formatText(kNextLevelEffect, nextEffect), Config::Font::cch, kTextSize);
        }
        effect->adjustToRealHeight();
        effect->setPosition(kEffectAt);
        panelXiaoGuo_->addChild(effect);
    }
    if (RichUI* description = RichUI::create(kTextWidth)) {
        description->addFormatedText(textAt(0), Config::Font::cch, kTextSize);
        description->adjustToRealHeight();
        description->setPosition(kDescriptionAt);
        panelXiaoGuo_->addChild(description);
    }
}

void SkillShengJiPanel::showAnger(const SkillModel& skill) {
    const bool isActive = !skill.isPassiveSkill();
    panelAnger_->setVisible(isActive);
    imageType_->setVisible(isActive);
    // The anger labels keep their former numbers for a passive skill, which is harmless to the
    // view because their panel is hidden.
    if (!isActive) return;
    labelInitAnger_->setText(std::to_string(skill.initialAnger()));
    labelAccumAnger_->setText(std::to_string(skill.accumAnger()));
    imageType_->setPicture(findResource(ResourceKind::SkillPicture, kActiveMark));
}

void SkillShengJiPanel::showIcon(SkillModel* skill) {
    const auto& children = panelTuBiao_->children();
    // The tile made on the first call is reused, so later skills update it in place and no second
    // icon is stacked on it.
    if (auto* tile = children.empty() ? nullptr : dynamic_cast<JiNengTuBiaoPanel*>(children.front().get())) {
        tile->updateWithData(skill);
        return;
    }
    if (auto* tile = JiNengTuBiaoPanel::create(JiNengTuBiaoType::Plain)) {
        tile->updateWithData(skill);
        panelTuBiao_->addChild(tile);
    }
}

void SkillShengJiPanel::showTools() {
    for (int slot = 0; slot < kToolSlots; ++slot) {
        ToolModel* tool = tools_[slot];
        Widget* holder = wuPingPanels_[slot];
        // The tag finds the tile that an earlier call made for this slot. The first call creates
        // it, and later ones refresh its data.
        auto* tile = dynamic_cast<WuPinTuBiaoPanel*>(holder->getChildByTag(kToolTileTag + slot));
        if (tile && tool) {
            tile->updateWithData(tool);
        } else if (!tile && tool) {
            tile = WuPinTuBiaoPanel::create(WuPinTuBiaoType::Owned);
            if (!tile) continue;
            tile->updateWithData(tool);
            tile->setScale(kToolScale);
            // The slot takes the touch, for the hold; the tile's own dialog would swallow it.
            tile->setTouchEnabled(false);
            holder->addChild(tile, 0, kToolTileTag + slot);
            // Written just once, since a slot keeps its tool for as long as the panel lives.
            wuPingExpLabels_[slot]->setText(formatText("Exp+%d", tool->exp()));
        }
        // Covers a tool that has run out. It is checked on every refresh because the bag shrinks
        // during a hold.
        if (tile && tool) tile->setMaskVisible(owned(*tool) == 0);
    }
}

void SkillShengJiPanel::shengJiPanelChange() {
    Node* card = root()->find(kCard);
    if (!card) return;
    std::vector<Action*> steps;
    steps.reserve(kCardHop.size());
    for (const auto& [seconds, offset] : kCardHop) steps.push_back(Actions::moveBy(seconds, offset));
    card->runAction(Actions::sequence(steps));
}

// The hold

bool SkillShengJiPanel::onToolPressed(int slot) {
    // The press fixes tool and skill for the request and for the batches of the hold; quickUpgrade
    // later moves skillToUpgrade_ on as levels are gained.
    toolToUpgrade_ = tools_[slot];
    skillToUpgrade_ = skill_;
    playSound(Sound::kButton);
    // A press is turned down while a single request is out or the bar is still rolling.
    if (upgradeBusy_ || bar_.isRunning() || !toolToUpgrade_ || !skillToUpgrade_) return false;
    // Set before the call, because upgrade clears it again when it refuses. Set afterwards, it
    // would stay on with no reply to release it, and later presses would be blocked.
    upgradeBusy_ = true;
    upgrade(false);
    // Counts the tools of the batches alone; the press's own tool has a request of its own.
    quickTotal_ = 0;
    // The id under which the hold will be reported. Levels gained in the batches give the local
    // skill another id, so the starting one is kept here.
    pressedSkillId_ = skillToUpgrade_->id();
    return true;
}

void SkillShengJiPanel::onToolReleased(int slot) {
    toolToUpgrade_ = tools_[slot];
    skillToUpgrade_ = skill_;
    // No batch step has run, so this was a plain tap and its single request has said everything.
    if (!quickUsed_) return;
    quickUsed_ = false;
    PetModel* pet = pet_;
    if (!pet || !toolToUpgrade_) return;
    // One request covers the whole hold: batches of 1, 2 and 4 tools would be sent as 7, for the
    // skill the hold started from.
    pet->useItemForSkillUpgrade(
        pressedSkillId_, toolToUpgrade_->id(), quickTotal_,
        [panel = Weak{this}](PetModel* updated, int, const std::string&, const std::string& id) {
            if (panel) panel->onQuickReply(updated, id);
        });
}

void SkillShengJiPanel::stopHold() {
    HoldRepeat::stop(this, kQuickUpgradeKey);
}

void SkillShengJiPanel::upgrade(bool /*flag*/) {
    placeUpgradeGuide();
    SkillModel* skill = skillToUpgrade_;
    const ToolModel* tool = toolToUpgrade_;
    PetModel* pet = ownerOf(skill);
    if (!skill || !tool || !pet) {
        // Each early return has to release the flag that onToolPressed set. Once the request is
        // sent, it stays set until onSingleReply.
        upgradeBusy_ = false;
        return;
    }
    if (owned(*tool) == 0) {
        // An empty stock opens the tool's dialog on a press, whereas a hold that runs out shows a
        // short message.
        LuaManager::getInstance()->addNodeToScene(kToolDialog, {tool->id()});
        upgradeBusy_ = false;
        return;
    }
    if (const char* refusal = refusalOf(*skill, *pet)) {
        Utils::Tavin2d::showMessage(refusal);
        upgradeBusy_ = false;
        return;
    }
    playSound(Sound::kSkillUpgrade);
    pet->useItemForSkillUpgrade(skill->id(), tool->id(), 1,
                                [panel = Weak{this}, toolId = tool->id(), skillId = skill->id(), slot = skill->index()](
                                    PetModel* updated, int, const std::string&, const std::string& newSkillId) {
                                    // The tool was spent on the server, whether or not the screen is still open.
                                    if (updated) ItemManager::getInstance()->subItem(toolId, 1);
                                    // Comes after the tool has left the bag, so the redraw already
                                    // finds the lower count and can mask an emptied slot.
                                    if (panel) panel->onSingleReply(updated, skillId, slot, newSkillId);
                                });
}

void SkillShengJiPanel::onSingleReply(PetModel* pet, const std::string& sentSkillId, int sentSlot,
                                      const std::string& newSkillId) {
    // Released before the pet is checked, so a failed request does not block the next press.
    upgradeBusy_ = false;
    if (!pet) return;
    ObserverManager::postMessage(kSkillUpgraded, sentSkillId);
    // A new id comes back just when the level has risen; an empty one means that the skill gained
    // experience and kept its id.
    const bool levelledUp = !newSkillId.empty();
    SkillModel* skill = skillAfterReply(pet, levelledUp ? newSkillId : sentSkillId, sentSlot);
    if (levelledUp) playLevelUpEffects();
    takeOver(pet, skill, levelledUp);
}

void SkillShengJiPanel::quickUpgrade(float /*elapsed*/) {
    // The press's single request is still out.
    if (upgradeBusy_) return;
    // Reached only when the single request is no longer out, so a hold released before that sends
    // no second request.
    quickUsed_ = true;
    ToolModel* tool = toolToUpgrade_;
    SkillModel* before = skillToUpgrade_;
    PetModel* pet = ownerOf(before);
    if (!tool || !before || !pet) return stopHold();
    const int count = owned(*tool);
    if (count == 0) {
        Utils::Tavin2d::showMessage(kNoToolsLeft);
        return stopHold();
    }
    if (const char* refusal = refusalOf(*before, *pet)) {
        Utils::Tavin2d::showMessage(refusal);
        return stopHold();
    }

    const std::string beforeId = before->id();
    const int allowed = HoldRepeat::batchSize(quickTotal_, count);
    SkillModel* skill = before;
    int fed = 0;
    while (fed < allowed) {
        // Gives back the skill to go on with: the same one after a plain gain, another one after a
        // level-up. The next round must feed that one.
        skill = skill->addExp(tool->exp());
        ++fed;
        // Full at the pet's level, or come to the last: the rest of the batch stays in the bag.
        if (skill->exp() == skill->levelUpExp() || skill->isAtLastLevel()) break;
    }
    // Just the tools really fed are taken: if 5 are allowed and the skill is full after 3, the bag
    // loses 3 and the total grows by 3. As they leave the bag here, onQuickReply subtracts
    // nothing.
    ItemManager::getInstance()->subItem(tool->id(), fed);
    quickTotal_ += fed;
    ObserverManager::postMessage(kSkillUpgraded, beforeId);

    // A level-up shows as a different skill object, not as a changed number in the old one.
    const bool levelledUp = skill != before;
    if (levelledUp) playLevelUpEffects();
    // The next batch starts from this skill; keeping the old one would feed the experience to a
    // level already passed.
    skillToUpgrade_ = skill;
    updateViewWithData(ownerOf(skill), skill, levelledUp, false);
}

void SkillShengJiPanel::onQuickReply(PetModel* pet, const std::string& newSkillId) {
    upgradeBusy_ = false;
    if (!pet || !skillToUpgrade_) return;
    ObserverManager::postMessage(kSkillUpgraded, skillToUpgrade_->id());
    // Without a new id the locally reached skill is looked up; its slot serves as a fallback if
    // the pet does not know that id.
    SkillModel* skill =
        skillAfterReply(pet, newSkillId.empty() ? skillToUpgrade_->id() : newSkillId, skillToUpgrade_->index());
    // Redraws everything even without a new id, since the returned skill replaces the one that was
    // counted up locally.
    takeOver(pet, skill, true);
}

void SkillShengJiPanel::takeOver(PetModel* pet, SkillModel* skill, bool full) {
    if (!skill) return;
    skillToUpgrade_ = skill;
    // The finger may still be down when the single reply arrives. If that tool raised the skill to
    // a new id, the batches go to the new skill, and the release has to report them under its id.
    pressedSkillId_ = skill->id();
    updateViewWithData(pet, skill, full, false);
}

SkillModel* SkillShengJiPanel::skillAfterReply(PetModel* pet, const std::string& id, int slot) {
    // The id is the sure way. The slot still finds the skill when a level-up has replaced its id.
    if (SkillModel* skill = pet->getSkillById(id)) return skill;
    return pet->getSkillByIndex(slot);
}

PetModel* SkillShengJiPanel::ownerOf(const SkillModel* skill) const {
    // A skill's own pet goes before the pet on show; a null skill also falls back to pet_.
    if (skill && skill->owner()) return skill->owner();
    return pet_;
}

void SkillShengJiPanel::setProgress(ImageView* background, ImageView* bar, int exp, int levelUpExp) {
    bar_.setImages(background, bar);
    if (firstShow_) {
        bar_.jumpTo(exp, levelUpExp);
    } else {
        bar_.rollTo(exp, levelUpExp);
    }
}

// Effects and guides

void SkillShengJiPanel::playLevelUpEffects() {
    backGoundEffect();
    experienceBarEffect();
    skillFrameEffect();
}

void SkillShengJiPanel::backGoundEffect() {
    playEffect(*this, kBackGroundEffect);
}

void SkillShengJiPanel::skillFrameEffect() {
    playEffect(*this, kFrameEffect);
}

void SkillShengJiPanel::experienceBarEffect() {
    playEffect(*this, kBarEffect);
}

Node* SkillShengJiPanel::guideParent() const {
    // Null until both this panel and its parent are attached; the guides are then left out for the
    // moment.
    return parent() ? parent()->parent() : nullptr;
}

void SkillShengJiPanel::placeToolGuides() {
    const auto place = [panel = Weak{this}] {
        // Looked up anew on each message, because the panel may have been attached, moved or
        // removed since the last one.
        Node* parent = panel ? panel->guideParent() : nullptr;
        if (!parent || panel->wuPingPanels_.empty()) return;
        for (const char* step : kToolGuides) {
            // Both guide steps point at the first tool.
            GuideHelper::getInstance()->setGuide(panel->wuPingPanels_.front(), step, parent, kToolGuideZOrder);
        }
    };
    ObserverManager::addObserver(GuideManager::messageKey(), this, place);
    place();
}

void SkillShengJiPanel::placeUpgradeGuide() {
    const auto place = [panel = Weak{this}] {
        if (Node* parent = panel ? panel->guideParent() : nullptr) {
            GuideHelper::getInstance()->setGuide(nullptr, kUpgradeGuide, parent, kUpgradeGuideZOrder);
        }
    };
    // upgrade comes through here on every press. The flag keeps it to one subscription, while the
    // guide itself is placed each time.
    if (!listensForUpgradeGuide_) {
        listensForUpgradeGuide_ = true;
        ObserverManager::addObserver(GuideManager::messageKey(), this, place);
    }
    place();
}

}  // namespace Quillmoor
