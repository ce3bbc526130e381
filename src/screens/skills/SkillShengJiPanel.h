#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "screens/common/RollingExpBar.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;
class SkillModel;
class ToolModel;

/// The right side of the skill screen's details tab (ShengJi, level-up): the chosen skill with its figures and
/// experience bar, the four experience tools (a tap spends one, a hold spends more on a schedule), and the forget
/// button, which asks the screen.
class SkillShengJiPanel : public Creatable<SkillShengJiPanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kToolSlots = 4;
    /// The tool tiles' tags in their slots, from slot 0 on.
    static constexpr int kToolTileTag = 512;
    /// The timer of a hold, on the panel.
    static constexpr const char* kQuickUpgradeKey = "Skill_QuickUpgrade";
    /// Posted with the id of the skill that gained experience, before the gain.
    static constexpr const char* kSkillUpgraded = "SkillUpgrade";

    bool init() override;
    void initComponents() override;

    /// Nothing when either is null. `full` also rewrites the name, levels, texts and anger; `animate` makes the
    /// upper card hop.
    void updateViewWithData(PetModel* pet, SkillModel* skill, bool full, bool animate);
    /// Spends one `toolToUpgrade` on `skillToUpgrade` through a request. The flag has no effect.
    void upgrade(bool flag);
    /// One step of a hold: spends a growing number of tools locally; the release sends them in one request.
    void quickUpgrade(float elapsed);
    /// Jumps to the figure when another pet is shown, and rolls to it otherwise.
    void setProgress(ImageView* background, ImageView* bar, int exp, int levelUpExp);

    // The three skeletal effects of a level-up, and the hop of the upper card.
    void backGoundEffect();
    void skillFrameEffect();
    void experienceBarEffect();
    void shengJiPanelChange();

    SkillModel* skill() const { return skill_; }
    void set_skill(SkillModel* skill);
    PetModel* pet() const { return pet_; }
    void set_pet(PetModel* pet);

    SkillModel* skillToUpgrade() const { return skillToUpgrade_; }
    /// Never set by the panel.
    PetModel* petToUpgrade() const { return petToUpgrade_; }
    ToolModel* toolToUpgrade() const { return toolToUpgrade_; }
    Button* buttonYiWang() const { return buttonYiWang_; }
    Text* labelMingZi() const { return labelMingZi_; }
    Widget* panelTuBiao() const { return panelTuBiao_; }
    Widget* panelAnger() const { return panelAnger_; }
    /// The panel writes nothing into these two.
    Text* miaoSu() const { return miaoSu_; }
    Text* qiangDu() const { return qiangDu_; }
    const RetainedVector<Widget>& wuPingPanels() const { return wuPingPanels_; }
    const RetainedVector<Text>& wuPingExpLabels() const { return wuPingExpLabels_; }
    TextWidget* labelDengJi() const { return labelDengJi_; }
    TextWidget* labelDengJi1() const { return labelDengJi1_; }
    ImageView* imageJingYanTiaoBeiJing() const { return imageJingYanTiaoBeiJing_; }
    ImageView* imageJingYanTiao() const { return imageJingYanTiao_; }
    ImageView* imageType() const { return imageType_; }
    TextWidget* labelInitAnger() const { return labelInitAnger_; }
    TextWidget* labelAccumAnger() const { return labelAccumAnger_; }
    Text* labelJingYanZhi() const { return labelJingYanZhi_; }

    /// A single request is out, or a hold has not ended.
    bool upgradeBusy() const { return upgradeBusy_; }
    /// A step of the current hold has run.
    bool quickUsed() const { return quickUsed_; }
    /// Tools spent locally by the current hold.
    int quickTotal() const { return quickTotal_; }
    /// The skill that the current hold feeds, as the server knows it.
    const std::string& pressedSkillId() const { return pressedSkillId_; }
    bool barAnimating() const { return bar_.isRunning(); }
    const RollingExpBar& bar() const { return bar_; }

private:
    void bindChildren();
    void replaceTip();
    void wireTools();
    void wireForget();
    void listenForLearnedSkills();
    void fitNarrowScreen();
    void hideForReview();

    void showTexts(PetModel* pet, SkillModel* skill);
    void showAnger(const SkillModel& skill);
    void showIcon(SkillModel* skill);
    void showTools();

    bool onToolPressed(int slot);
    void onToolReleased(int slot);
    void onSingleReply(PetModel* pet, const std::string& sentSkillId, int sentSlot, const std::string& newSkillId);
    void onQuickReply(PetModel* pet, const std::string& newSkillId);
    /// The skill that a reply leaves becomes the one shown and fed.
    void takeOver(PetModel* pet, SkillModel* skill, bool full);
    /// The skill for this position after a reply: by id, else the one in the same slot, since a level-up gives
    /// another id. Null when the slot is empty.
    static SkillModel* skillAfterReply(PetModel* pet, const std::string& id, int slot);
    /// The skill's pet; the shown pet for a skill that a reply has replaced.
    PetModel* ownerOf(const SkillModel* skill) const;
    void stopHold();

    void playLevelUpEffects();
    void placeToolGuides();
    void placeUpgradeGuide();
    Node* guideParent() const;

    Retained<SkillModel> skillToUpgrade_;
    Retained<PetModel> petToUpgrade_;
    Retained<ToolModel> toolToUpgrade_;

    Retained<Button> buttonYiWang_;
    Retained<Text> labelMingZi_;
    Retained<Widget> panelTuBiao_;
    Retained<Widget> panelAnger_;
    Retained<Widget> panelXiaoGuo_;
    Retained<Text> miaoSu_;
    Retained<Text> qiangDu_;
    RetainedVector<Widget> wuPingPanels_;
    RetainedVector<Text> wuPingExpLabels_;
    Retained<TextWidget> labelDengJi_;
    Retained<TextWidget> labelDengJi1_;
    Retained<ImageView> imageJingYanTiaoBeiJing_;
    Retained<ImageView> imageJingYanTiao_;
    Retained<ImageView> imageType_;
    Retained<TextWidget> labelInitAnger_;
    Retained<TextWidget> labelAccumAnger_;
    Retained<Text> labelJingYanZhi_;

    Retained<SkillModel> skill_;
    Retained<PetModel> pet_;
    /// The rows of the four tools, null where the table lacks one.
    RetainedVector<ToolModel> tools_;

    bool upgradeBusy_ = false;
    bool quickUsed_ = false;
    int quickTotal_ = 0;
    std::string pressedSkillId_;
    /// The next bar update jumps instead of rolling.
    bool firstShow_ = true;
    bool listensForUpgradeGuide_ = false;
    RollingExpBar bar_;
};

}  // namespace Quillmoor
