#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/ui/UIScene.h"
#include "screens/common/FightingPowerRoll.h"

namespace Quillmoor {

class EquipmentDiBanPanel;
class EquipmentModel;
class PetModel;
class PetSprite;
class ZhuangBeiGengHuanPanel;
class ZhuangBeiLieBiaoPanel;

/// Everything on the equipment screen: the pet of one lineup position, its four slots (the list), the bottom bar with
/// the tabs, and the body of the current view, which is a script node. The screen keeps the shown position, the view
/// and the chosen piece, hands the piece to the scripts through the registry, and hears from them by notifications.
class EquipmentFrameworkPanel : public Creatable<EquipmentFrameworkPanel, UIScene>,
                                public ObserverListener_Old,
                                public ObserverListener {
public:
    /// The lineup positions that a pet may stand at.
    static constexpr int kPositions = 6;
    /// The kinds of equipment, one slot each.
    static constexpr int kTypes = 4;

    ~EquipmentFrameworkPanel() override;

    using Creatable::create;
    /// `view` is an `EquipmentInfoUIHelper::View`.
    bool init(int view);
    void initComponents() override;

    /// Loads that view's body and lights its tab. Any number refreshes the chosen piece and the list's dots.
    void changeView(int view);
    /// Null is no piece. Tells the body of the current view.
    void changeEquipment(EquipmentModel* piece);
    /// Shows the pet standing there and its pieces; with `animate` its fighting power rolls to the new figure.
    void changePosition(int position, bool animate);
    /// The replace popup for a slot of that type at the shown position. The flag is not used.
    void openChangeEquipmentView(int type, bool emptySlot, EquipmentModel* piece);
    /// True, after the toast, when the feature is closed. A feature that the table lacks counts as open.
    bool levelLockCheck(const std::string& featureId) const;
    /// Dims the button of a closed feature.
    void setButtonBright(const std::string& featureId, Widget* button) const;

    // Accessors

    int initialView() const { return initialView_; }
    int currentView() const { return currentView_; }
    EquipmentModel* currentEquipment() const { return currentEquipment_; }
    void set_currentEquipment(EquipmentModel* piece);
    /// 0 before the first position is shown.
    int currentPosition() const { return currentPosition_; }
    /// Kept for scripts; the screen does not use them.
    const Vec2& gestureStartPoint() const { return gestureStartPoint_; }
    const Vec2& gestureEndPoint() const { return gestureEndPoint_; }
    /// Never set by the screen: the slots always bounce when they refresh.
    bool isButtonTouch() const { return isButtonTouch_; }
    ZhuangBeiLieBiaoPanel* panelZhuangBeiLieBiao() const { return panelZhuangBeiLieBiao_; }
    EquipmentDiBanPanel* panelDiBan() const { return panelDiBan_; }
    /// The replace popup; null until the first is opened.
    ZhuangBeiGengHuanPanel* panelGengHuan() const { return panelGengHuan_; }
    /// The native tab panels that these four name are never made; the views' bodies are scripts.
    Widget* panelXiangXiXinXi() const { return nullptr; }
    Widget* panelQiangHua() const { return nullptr; }
    Widget* panelXiLian() const { return nullptr; }
    Widget* panelJinJie() const { return nullptr; }
    /// Holds the current view's body.
    Node* nodeMianBan() const { return nodeMianBan_; }
    /// The list's place for the pet's picture.
    Node* nodeSprite() const { return nodeSprite_; }
    /// Over the whole screen, for the replace popup.
    Node* popupLayer() const { return popupLayer_; }
    PetSprite* petSprite() const { return petSprite_; }
    /// The fighting power that the list shows; -1 before the first.
    int fightingPowerShown() const { return fightingPower_.shown(); }

private:
    // Opening (EquipmentFrameworkPanel.cpp)
    void buildBars();
    void showFirstPosition();
    void subscribe();
    void placeGuides();
    void wireTabs();
    void onTab(int view);
    void onBack();
    void loadBody(int view);
    void showPet(PetModel* pet);
    void showFightingPower(int power, bool animate);

    // Notifications
    void onEquipmentReplaced(const std::string& pieceId);
    void onSlotSelected(PetModel* pet);
    void onPieceChangedByScript(const char* registryKey, bool withSound);

    // The slots and the replace popup (EquipmentFrameworkPanelSlots.cpp)
    void wireSlotButtons();
    void onSlotTapped(int slot);
    void onChangeTapped(int slot);

    int initialView_ = 0;
    int currentView_ = 0;
    Retained<EquipmentModel> currentEquipment_;
    int currentPosition_ = 0;
    Retained<ZhuangBeiLieBiaoPanel> panelZhuangBeiLieBiao_;
    Retained<EquipmentDiBanPanel> panelDiBan_;
    Retained<ZhuangBeiGengHuanPanel> panelGengHuan_;
    Retained<Node> nodeMianBan_;
    Retained<Node> nodeSprite_;
    Retained<Node> popupLayer_;
    Retained<PetSprite> petSprite_;
    bool isButtonTouch_ = false;
    Vec2 gestureStartPoint_;
    Vec2 gestureEndPoint_;
    FightingPowerRoll fightingPower_;
};

}  // namespace Quillmoor
