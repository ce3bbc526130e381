#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/ui/UIScene.h"

namespace Tavin {
class Button;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;
class SkillChipModel;
class SkillHeChengPanel;
class SkillLieBiaoPanel;
class SkillModel;
class SkillShengJiPanel;
class SkillZhuJueJiNengPanel;

/// Everything on the skill screen: the backing with the back button and the three tabs, and the tab panels, made when
/// first needed: the skill list on the left and the upgrade side on the right (details), the compose tab on the left,
/// the trainer's skills on the right. It keeps the chosen pet, skill and skill chip, and carries out the forgetting
/// and composing that the panels ask for through the numbered notifications.
class SkillFrameworkPanel : public Creatable<SkillFrameworkPanel, UIScene>,
                            public ObserverListener_Old,
                            public ObserverListener {
public:
    enum Tab : int { Details = 1, Compose = 2, Trainer = 3, NoPet = 4 };

    /// Posted, with nothing, when a forget reply has come, whatever it says.
    static constexpr const char* kForgetFinished = "ForgetSkillFinished";

    ~SkillFrameworkPanel() override;

    using Creatable::create;
    /// Tab 4 chooses no pet; any but 2 and 3 shows the details tab once a pet is shown.
    bool init(int tab);
    void initComponents() override;

    /// Nothing for a null pet. Otherwise shows it, with its first skill, on the tab of the screen.
    void updateWithPet(PetModel* pet);
    void initPanelJiNengLieBiao(bool rebuild);
    void initPanelShengJi(bool rebuild, bool animate);
    /// `faction` is "ALL" or a faction id.
    void initPanelHeCheng(bool rebuild, const std::string& faction);
    void initPanelZhuJueJiNeng(bool rebuild);
    /// Highlights that tab button, with a white title, and none of the others.
    void tabSelected(Button* button);
    /// The learn pop-up for slot 1 to 4 of the current pet.
    void showXueXiTanBan(int index);

    /// Dims the widget of a closed feature.
    void setButtonBright(const std::string& featureId, Widget* widget) const;
    /// True, after the toast, when the feature is closed.
    bool mayShowWarning(const std::string& featureId) const;

    // The red dots of the tabs; each changes nothing while its tab is closed.
    void showHeChengRedPoint(bool show);
    void showMasterSkillRedPoint(bool show);
    void updateUpgradeRedPoint();

    // Accessors

    int tab() const { return tab_; }
    /// True from a compose request until its reply.
    bool composeBusy() const { return composeBusy_; }
    UIWidget* widgetDiBan() const { return widgetDiBan_; }
    Node* nodeLeft() const { return nodeLeft_; }
    Node* nodeRight() const { return nodeRight_; }
    Node* nodeDialog() const { return nodeDialog_; }
    Button* buttonFanHui() const { return buttonFanHui_; }
    Button* buttonXiangXiXinXi() const { return buttonXiangXiXinXi_; }
    Button* buttonHeCheng() const { return buttonHeCheng_; }
    Button* buttonZhuJueJiNeng() const { return buttonZhuJueJiNeng_; }
    // Null until first needed.
    SkillLieBiaoPanel* jiNengLieBiaoPanel() const { return jiNengLieBiaoPanel_; }
    SkillShengJiPanel* shengJiPanel() const { return shengJiPanel_; }
    SkillHeChengPanel* heChengPanel() const { return heChengPanel_; }
    SkillZhuJueJiNengPanel* zhuJueJiNengPanel() const { return zhuJueJiNengPanel_; }
    SkillModel* currentSkill() const { return currentSkill_; }
    void set_currentSkill(SkillModel* skill);
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    SkillChipModel* currentSkillChip() const { return currentSkillChip_; }
    void set_currentSkillChip(SkillChipModel* chip);
    /// The compose tab's faction filter: empty until its button opens it, then "ALL".
    const std::string& selectedFaction() const { return selectedFaction_; }
    /// Kept for scripts; the screen does not use it.
    Node* rootNode() const { return rootNode_.get(); }
    void set_rootNode(Node* node);

private:
    // Opening
    void findWidgets();
    void placeGuides();
    void chooseFirstSkillChip();
    void showFirstPet();
    void wireButtons();
    void subscribe();
    void fitNarrowScreen();

    // Touches
    void onBack();
    void onDetailsTab();
    void onComposeTab();
    void onTrainerTab();
    void removeGuideNode();

    // Notifications
    void onSkillSelected(SkillModel* skill);
    void onPetSelected(PetModel* pet);
    void onSkillChipSelected(SkillChipModel* chip);
    void onSkillUpgraded(const std::string& skillId);
    void onSkillLearned(const std::string& slot);
    void refreshListDots();

    // Forgetting
    void askToForget(SkillModel* skill);
    void forget(SkillModel* named);
    void onForgetReply(PetModel* pet);

    // Composing
    void compose(SkillChipModel* chip);
    void onComposeReply(SkillChipModel* chip, bool composed);
    void afterComposeReveal(const std::string& chipId);

    int tab_ = Details;
    bool composeBusy_ = false;
    Retained<UIWidget> widgetDiBan_;
    Retained<Node> nodeLeft_;
    Retained<Node> nodeRight_;
    Retained<Node> nodeDialog_;
    Retained<Button> buttonFanHui_;
    Retained<Button> buttonXiangXiXinXi_;
    Retained<Button> buttonHeCheng_;
    Retained<Button> buttonZhuJueJiNeng_;
    Retained<SkillLieBiaoPanel> jiNengLieBiaoPanel_;
    Retained<SkillShengJiPanel> shengJiPanel_;
    Retained<SkillHeChengPanel> heChengPanel_;
    Retained<SkillZhuJueJiNengPanel> zhuJueJiNengPanel_;
    Retained<SkillModel> currentSkill_;
    Retained<PetModel> currentPet_;
    Retained<SkillChipModel> currentSkillChip_;
    std::string selectedFaction_;
    Weak<Node> rootNode_;
};

}  // namespace Quillmoor
