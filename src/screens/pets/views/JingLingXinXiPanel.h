#pragma once

#include <array>

#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class EquipmentModel;
class PetAttributeModel;
class PetModel;
class SkillModel;

/// View 1 of the pet screen (XinXi, information): the pet's details with its four skill slots, the equipment of its
/// lineup position, its talents and its growth.
class JingLingXinXiPanel : public Creatable<JingLingXinXiPanel, UIWidget>,
                           public ObserverListener_Old,
                           public ObserverListener {
public:
    static constexpr int kSkillSlots = 4;
    static constexpr int kEquipmentSlots = 4;
    static constexpr int kEvolutionChainSlots = 3;

    bool init() override;
    void initComponents() override;

    void updateViewWithPet(PetModel* pet);
    /// With `animate`, the slot whose learn pop-up was opened last plays the learn effect before its skill shows.
    void updateSkillsWithPet(PetModel* pet, bool animate);
    /// The flag has no effect.
    void updatePetAttribute(PetModel* pet, bool flag);
    /// Opens the learn pop-up for slot 1 to 4.
    void showXueXiTanBan(PetModel* pet, int slot);
    void playJumpAction();
    /// The view shows no evolution chain.
    void updateEvolutionChain(int /*count*/) {}

    RetainedVector<Widget> skillPanels() const { return skillPanels_; }
    RetainedVector<Widget> equipmentPanels() const { return equipmentPanels_; }
    ImageView* panelXinXiFirst() const { return panelXinXiFirst_; }
    ImageView* panelXinXiSecond() const { return panelXinXiSecond_; }
    /// Empty: the evolution chain is not shown here.
    RetainedVector<Widget> jinHuaGuanXiPanels() const { return {}; }
    Button* buttonMoreToFirst() const { return buttonMoreToFirst_; }
    /// Null: nothing leads to the second page.
    Button* buttonMoreToSecond() const { return nullptr; }
    ImageView* imageJingHuaLianTiShi() const { return imageJingHuaLianTiShi_; }
    Text* labelChengZhangZhi() const { return labelChengZhangZhi_; }
    /// Null: the view draws no radar chart.
    Node* radarChartBackground() const { return nullptr; }
    Node* radarChartClipper() const { return nullptr; }
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    PetModel* lastTouchPet() const { return lastTouchPet_; }
    void set_lastTouchPet(PetModel* pet);
    /// The slot, 0 to 3, whose learn pop-up was opened last; -1 when none.
    int chainID() const { return chainID_; }
    Node* rootNode() const { return rootNode_.get(); }
    void set_rootNode(Node* node) { rootNode_ = node; }

    /// The text shown instead of the equipment slots for a pet outside the lineup; null until a pet was shown.
    Text* labelNoEquipment() const { return labelNoEquipment_.get(); }

private:
    void bindChildren();
    void listen();
    void placeSkillGuideSoon();
    void placeLearnedGuide();
    void updateEquipments(PetModel& pet);
    void showNoEquipmentTip(bool inLineup);
    void fillSkillSlot(int index, PetModel* pet);
    void addSkillIcon(int slotNumber, SkillModel* skill, bool animate);
    void playLearnEffect(Widget* slot, Node* icon);
    void addTalent(const PetAttributeModel& talent, int position);

    RetainedVector<Widget> skillPanels_;
    RetainedVector<Widget> equipmentPanels_;
    /// The piece that each equipment slot shows.
    std::array<Retained<EquipmentModel>, kEquipmentSlots> equipmentShown_;
    Retained<ImageView> panelXinXiFirst_;
    Retained<ImageView> panelXinXiSecond_;
    Retained<Button> buttonMoreToFirst_;
    Retained<ImageView> imageJingHuaLianTiShi_;
    Retained<Text> labelChengZhangZhi_;
    Weak<Text> labelNoEquipment_;
    Retained<PetModel> currentPet_;
    Retained<PetModel> lastTouchPet_;
    Weak<Node> rootNode_;
    int chainID_ = -1;
    int talentsShown_ = 0;
    bool followsLearnedGuide_ = false;
};

}  // namespace Quillmoor
