#pragma once

#include <set>

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIScene.h"
#include "engine/widgets/ListView.h"
#include "screens/common/FrameFiller.h"
#include "screens/pets/info/PetInfoScene.h"

namespace Tavin {
class Button;
class ClipNode;
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

class ConditionList;
class ItemModel;
class JingLingDongHuaPanel;
class JingLingHeChengPanel;
class JingLingJinHuaPanel;
class JingLingJinJiePanel;
class JingLingShengJiPanel;
class JingLingTouXiangPanel;
class JingLingXinXiPanel;
class PetInfoDiBanPanel;
class PetInfoJingLingLieBiaoPanel;
class PetModel;
class ToolModel;

/// Everything on the pet screen: the header, the five views, the tab bar and the list of pets or of fragments. It
/// keeps the current pet and fragment, switches the views, and carries out what they offer.
///
/// Its work is spread by concern: PetInfoFrameworkPanel.cpp opens the screen, makes the parts and switches views
/// and pets; ...Lists.cpp keeps the two lists; ...Tabs.cpp the tabs, locks, back button, guide steps and
/// notifications; ...Upgrade.cpp levels a pet with items; ...Raising.cpp stars up, evolves and opens the rebirth.
class PetInfoFrameworkPanel : public Creatable<PetInfoFrameworkPanel, UIScene>, public ObserverListener {
public:
    using View = PetInfoScene::View;
    /// The layout's tag of the guide marks that the screen places.
    static constexpr int kGuideTag = 10000;

    PetInfoFrameworkPanel();
    ~PetInfoFrameworkPanel() override;

    using Creatable::create;
    bool init(int view, const std::string& petId);
    void initComponents() override;

    // Views and pets (PetInfoFrameworkPanel.cpp)

    void changeView(int view, bool recreate);
    /// Shows the pet in the header and the view; `jump` plays the view's hop. `reload` has no effect.
    void changePet(PetModel* pet, bool reload, bool jump);
    /// As `changePet` with the hop, and selects the pet's tile, scrolled into view with `scroll`. A missing pet takes
    /// the bag's first.
    void updateWithPet(PetModel* pet, bool scroll);
    void changeChip(ItemModel* chip, int index);
    void animateReplaceInfoPanel(Node* view, std::function<void()> completion);
    void initPanelDiBan(bool recreate);
    void initPanelJingLingXinXi(bool recreate);
    void initPanelJingLingShengJi(bool recreate);
    void initPanelJingLingJinJie(bool recreate);
    void initPanelJingLingJinHua(bool recreate);
    void initPanelJingLingHeCheng(bool recreate);
    void initPanelJingLingDongHua(bool recreate);
    void initPanelJingLingLieBiao(bool recreate);
    void initPanelJingLingLieBiaoForHeCheng(bool recreate);

    // The pet list and the fragment list (PetInfoFrameworkPanelLists.cpp)

    /// `index` changes nothing visible.
    void updateJingLingLieBiao(bool reload, int index = 7);
    void forceReloadPetList();
    void updateSingleIconInLieBiao(PetModel* pet);
    void updatePetAtPetList(PetModel* pet);
    void removePetFromListView(const std::string& petId);
    void updateAllPetIconRedPoint();
    void setPetIconHighlight(int index);
    void setPetIconHighlight(const std::string& petId, bool scroll);
    JingLingTouXiangPanel* createJingLingTouXiangPanel(int index);
    void updateCurSelectedTouXiang();
    void updateSuiPianLieBiao();
    void setSuiPianIconHighlight(int index);
    void updateSuiPianTuBiaoPanel(int index);
    void removeCurrentPetChipFormListView();

    // Tabs, locks and guide steps (PetInfoFrameworkPanelTabs.cpp)

    /// Dims the button of a closed feature.
    void setButtonBright(const std::string& featureId, Widget* button) const;
    /// True, after the toast, when the feature is closed.
    bool mayShowWarning(const std::string& featureId) const;
    void removeGuideNode();

    // Raising (PetInfoFrameworkPanelUpgrade.cpp, PetInfoFrameworkPanelRaising.cpp)

    /// The flag has no effect.
    void upgrade(bool flag);
    void quickUpgrade(float elapsed);
    void petUpgradeSuccess(PetModel* pet);
    void initUpgradeEffect();
    void doShengXing();
    void petAdvanceSuccess(PetModel* pet);
    void initAdvanceEffect(Node* blockLayer);

    // Accessors

    PetInfoDiBanPanel* panelDiBan() const { return panelDiBan_; }
    Node* nodeChongWu() const { return nodeChongWu_; }
    ClipNode* nodeMianBan() const { return nodeMianBan_; }
    JingLingXinXiPanel* panelJingLingXinXi() const { return panelJingLingXinXi_; }
    JingLingDongHuaPanel* panelJingLingDongHua() const { return panelJingLingDongHua_; }
    JingLingShengJiPanel* panelJingLingShengJi() const { return panelJingLingShengJi_; }
    JingLingJinJiePanel* panelJingLingJinJie() const { return panelJingLingJinJie_; }
    JingLingJinHuaPanel* panelJingLingJinHua() const { return panelJingLingJinHua_; }
    JingLingHeChengPanel* panelJingLingHeCheng() const { return panelJingLingHeCheng_; }
    PetInfoJingLingLieBiaoPanel* panelJingLingLieBiaoForHeCheng() const { return panelJingLingLieBiaoForHeCheng_; }
    PetInfoJingLingLieBiaoPanel* panelJingLingLieBiao() const { return panelJingLingLieBiao_; }
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    ItemModel* currentChip() const { return currentChip_; }
    void set_currentChip(ItemModel* chip);
    ListView* listviewJingLingSuiPianLieBiao() const { return listviewJingLingSuiPianLieBiao_.get(); }
    void set_listviewJingLingSuiPianLieBiao(ListView* list) { listviewJingLingSuiPianLieBiao_ = list; }
    /// The scene that hosts the panel: removing it closes the screen.
    Node* rootNode() const { return rootNode_.get(); }
    void set_rootNode(Node* node);
    int loadPetSuiPianCurrentNum() const { return chipFiller_.next(); }
    int loadPetSuiPianNum() const { return chipFiller_.addedInLastFrame(); }
    int loadPetCurrentNum() const { return petFiller_.next(); }
    int loadPetNum() const { return petFiller_.addedInLastFrame(); }
    /// The trainer level from which rebirth is open.
    int reBornLockNum() const { return reBornLockNum_; }

    int currentView() const { return currentView_; }
    int currentPetIndex() const { return currentPetIndex_; }
    int currentChipIndex() const { return currentChipIndex_; }
    const RetainedVector<PetModel>& petList() const { return petList_; }
    const RetainedVector<ItemModel>& chipList() const { return chipList_; }

private:
    // Opening and wiring
    void readReBornLock();
    void subscribe();
    void slideIn(Node* view, std::function<void()> completion);
    void placeInMianBan(Node* view, float x);
    PetModel* evolutionTargetOf(PetModel* pet) const;
    PetInfoJingLingLieBiaoPanel* makeColumn(const char* holderName) const;
    Button* tabButton(int view) const;

    // Lists
    ListView* petListView() const;
    void addPetTile(int index);
    void addChipTile(int index);
    void onPetTileTouched(JingLingTouXiangPanel* tile, float travel, TouchPhase phase);
    void onChipTileTouched(Widget* tile, float travel, TouchPhase phase, const std::string& chipId);
    void appendNewPet(PetModel* pet);
    /// The tile of the list item at that index, or null.
    JingLingTouXiangPanel* petTileAt(int index) const;
    JingLingTouXiangPanel* chipTileAt(int index) const;
    void forEachPetTile(const std::function<void(JingLingTouXiangPanel&, PetModel&)>& visit) const;
    /// The red dots of the lineup's tiles. The others keep theirs.
    void showLineupDots(const std::function<bool(PetModel&)>& ready) const;
    /// What a lineup pet's dot shows after a raising step; false in views that leave the dots.
    bool lineupDotOf(PetModel& pet, bool& visible) const;
    int chipIndexOf(const std::string& chipId) const;
    void onFragmentComposed(bool fragmentsLeft);

    // Tabs and guide steps
    void wireTabs();
    void onRaisingTab(int view, const char* featureId);
    void onInformationTab();
    void onBack();
    void stopEverythingScheduled();
    void showBagPetAgain(const std::string& petId);
    void placeTabGuides();
    void placeLevelUpItemGuide(const std::string& step);
    /// Places the step now and again on every guide notification.
    void placeGuideNowAndOnOpen(const std::string& step, std::function<void()> place);

    // Raising
    ToolModel* selectedTool() const;
    /// The timers of the hold are the tab bar's.
    Node* holdClock();
    void attachHoldToItemSlots();
    bool onItemSlotPressed(Widget* slot);
    void onItemSlotReleased();
    void onUpgradeReply(PetModel* pet, int levelBefore);
    void onQuickUpgradeReply(PetModel* pet);
    void playArrowGlows(const RetainedVector<ImageView>& arrows);
    static void playGlow(const std::string& folder, Node* image);
    void onStarUpPressed();
    void askBeforeSpendingMaterial();
    void onStarUpReply(PetModel* pet, const std::string& message, Node* blockLayer, const std::string& advanceId);
    void showStarUpResult();
    void onEvolutionPressed();
    void onEvolutionReply(PetModel* pet, const std::string& message, ConditionList* conditions);
    void onReBornPressed();
    Node* addBlockLayer();
    /// The effect sprite and picture of a level-up or a star-up, played at the panel's left side.
    void playRaisingEffect(const std::string& picture, const char* pictureName, const char* spriteName,
                           std::function<void()> done);

    int currentView_ = View::Information;
    Retained<Widget> selectedItemPanel_;
    Retained<PetInfoDiBanPanel> panelDiBan_;
    Retained<Node> nodeChongWu_;
    Retained<ClipNode> nodeMianBan_;
    Retained<JingLingXinXiPanel> panelJingLingXinXi_;
    Retained<JingLingDongHuaPanel> panelJingLingDongHua_;
    Retained<JingLingShengJiPanel> panelJingLingShengJi_;
    Retained<JingLingJinJiePanel> panelJingLingJinJie_;
    Retained<JingLingJinHuaPanel> panelJingLingJinHua_;
    Retained<JingLingHeChengPanel> panelJingLingHeCheng_;
    Retained<PetInfoJingLingLieBiaoPanel> panelJingLingLieBiaoForHeCheng_;
    Retained<PetInfoJingLingLieBiaoPanel> panelJingLingLieBiao_;
    Retained<PetModel> currentPet_;
    Retained<ItemModel> currentChip_;
    Weak<ListView> listviewJingLingSuiPianLieBiao_;
    Weak<Node> rootNode_;
    std::string guideStep_;
    RetainedVector<PetModel> petList_;
    RetainedVector<ItemModel> chipList_;
    int currentPetIndex_ = 0;
    int currentChipIndex_ = 0;
    int initialView_ = View::Information;
    std::string initialPetId_;
    bool quickUpgraded_ = false;
    bool upgradeLocked_ = false;
    int quickUpgradeCount_ = 0;
    bool isAdvancing_ = false;
    bool isReplacing_ = false;
    /// Counts the views shown, so that a slide that waited knows whether its view is still wanted.
    int viewChanges_ = 0;
    FrameFiller chipFiller_;
    FrameFiller petFiller_;
    int reBornLockNum_ = 0;
    std::string quickUpgradeKey_ = "PetInfo_QuickUpgrade";
    /// The guide steps that are placed again on each guide notification.
    std::set<std::string> stepsPlacedOnOpen_;
};

}  // namespace Quillmoor
