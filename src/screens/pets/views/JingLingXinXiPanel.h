#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/notifications/ObserverManager_Old.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;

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
    void updateEvolutionChain(int /*count*/) {}

    RetainedVector<Widget> skillPanels() const;
    RetainedVector<Widget> equipmentPanels() const;
    ImageView* panelXinXiFirst() const;
    ImageView* panelXinXiSecond() const;
    RetainedVector<Widget> jinHuaGuanXiPanels() const;
    Button* buttonMoreToFirst() const;
    Button* buttonMoreToSecond() const;
    ImageView* imageJingHuaLianTiShi() const;
    Text* labelChengZhangZhi() const;
    Node* radarChartBackground() const;
    Node* radarChartClipper() const;
    PetModel* currentPet() const;
    void set_currentPet(PetModel* pet);
    PetModel* lastTouchPet() const;
    void set_lastTouchPet(PetModel* pet);
    /// The slot, 0 to 3, whose learn pop-up was opened last; -1 when none.
    int chainID() const;
    Node* rootNode() const;
    void set_rootNode(Node* node);
};

}  // namespace Quillmoor
