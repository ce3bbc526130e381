#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class UserSkillLearnModel;
class UserSkillModel;

/// The training pop-up of one of the trainer's tracks (ShengJi, raising): the level reached and its experience in a
/// ball of water, what the level gives, and the button that spends training points on one training. It celebrates a
/// level passed and a master skill gained or raised, as the reply's events tell.
class MasterSkillShengJiPanel : public Creatable<MasterSkillShengJiPanel, UIWidget>, public ObserverListener {
public:
    /// Posted after each training reply.
    static constexpr const char* kExpChanged = "MasterSkillLearnExpChange";

    bool init() override;
    void initComponents() override;

    /// Nothing for a null row.
    void updateWithData(UserSkillLearnModel* row, int track);
    /// The player's experience on track 1, 2 or 3; 0 for any other.
    static int getExp(int track);

    Node* waterNode() const;
    Button* buttonShengJi() const { return buttonShengJi_; }
    TextWidget* labelTotal() const { return labelTotal_; }
    TextWidget* labelNeed() const { return labelNeed_; }
    ImageView* currentShuXing() const { return currentShuXing_; }
    ImageView* imageBackground() const { return imageBackground_; }
    ImageView* typeIcon() const { return typeIcon_; }
    ImageView* typeNameIcon() const { return typeNameIcon_; }
    ImageView* currentXiBie() const { return currentXiBie_; }
    ImageView* imageSkill() const { return imageSkill_; }
    ImageView* imageBall() const { return imageBall_; }
    TextWidget* currentShuXingZhi() const { return currentShuXingZhi_; }
    TextWidget* labelCurrentExp() const { return labelCurrentExp_; }
    TextWidget* labelTotalExp() const { return labelTotalExp_; }
    TextWidget* labelLevel() const { return labelLevel_; }
    UserSkillLearnModel* skillLearnModel() const { return skillLearnModel_; }
    int track() const { return track_; }
    /// A training request is out.
    bool isBusy() const { return busy_; }
    /// The arrows of the last skill's level-up.
    const RetainedVector<Node>& imagesJianTou() const { return imagesJianTou_; }

private:
    void bindComponents();
    void listen();
    void close();
    void showTrack(int track);
    void showExp(int exp, int totalExp);
    void showWater(int percent);
    void showReward(const UserSkillLearnModel& row);
    void playFirstShow();

    void train();
    void onTrainingReply(const Json::Value& data, const std::string& message);
    void toastReward(const UserSkillLearnModel& row) const;
    void loadArmature(const std::string& file, const std::string& sheet);
    void playLevelUpEffect();

    void floatExp(const std::string& crit);
    void onNewSkill(const std::string& id);
    void onSkillUpgraded(const std::string& id);
    void newSkillGetOrSkillupgrade(bool isNew, UserSkillModel* skill);
    Node* celebrationLayer();
    void showArrows(Node* layer);
    Node* skillIcon(const UserSkillModel& skill, Vec2 at, Node* parent);
    void skillNameAndLevel(const UserSkillModel& skill, Vec2 at, Node* parent);

    Retained<Button> buttonShengJi_;
    Retained<TextWidget> labelTotal_;
    Retained<TextWidget> labelNeed_;
    Retained<ImageView> currentShuXing_;
    Retained<ImageView> imageBackground_;
    Retained<ImageView> typeIcon_;
    Retained<ImageView> typeNameIcon_;
    Retained<ImageView> currentXiBie_;
    Retained<ImageView> imageSkill_;
    Retained<ImageView> imageBall_;
    Retained<TextWidget> currentShuXingZhi_;
    Retained<TextWidget> labelCurrentExp_;
    Retained<TextWidget> labelTotalExp_;
    Retained<TextWidget> labelLevel_;

    Retained<UserSkillLearnModel> skillLearnModel_;
    int track_ = 0;
    bool busy_ = false;
    int shownExp_ = -1;
    int shownTotalExp_ = -1;
    // What the two rolls of the figures read: `AddNum::kStop` or `AddNum::kRunning`.
    std::string currentExpRoll_;
    std::string totalExpRoll_;
    bool firstShow_ = true;
    bool trainGuideListens_ = false;
    Weak<Node> celebration_;
    RetainedVector<Node> imagesJianTou_;
};

}  // namespace Quillmoor
