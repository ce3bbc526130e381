#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;
class PetSprite;

/// View 4 of the pet screen (JinHua, evolution): a 7-star pet beside the species it can evolve into, up to three to
/// choose from, what it costs, and after an evolution a three-stage effect and the result.
class JingLingJinHuaPanel : public Creatable<JingLingJinHuaPanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kCostSlots = 3;
    static constexpr int kChoices = 3;

    bool init() override;
    void initComponents() override;

    /// `newPet` is a preview of the chosen next species, or the pet itself when it evolves no further. Right after an
    /// evolution (`setJinJieButton`) this plays the effect first.
    void updateViewWithPet(PetModel* pet, PetModel* newPet);
    void loadNewPet(PetModel* pet, PetModel* newPet);
    void updatePetCost(PetModel* pet, PetModel* newPet);
    /// The next refresh plays the effect, and removes `layer` when it ends.
    void setJinJieButton(bool evolved, Node* layer);
    void jinHuaTeXiao1(Node* layer, PetModel* pet, PetModel* newPet);
    void jinHuaTeXiao2(Node* layer, PetModel* pet, PetModel* newPet);
    void jinHuaTeXiao3(Node* layer, PetModel* pet, PetModel* newPet);
    void jinJieButtonEffect();
    void petSpriteEffect(PetSprite* sprite, Node* holder);

    RetainedVector<Widget> panelsSuoXuWuPin() const;
    RetainedVector<Button> panelsJinHuaXuanZhe() const;
    Widget* panelLeft() const;
    Widget* panelRight() const;
    Widget* panelXinXiLeft() const;
    Widget* panelXinXiRight() const;
    Widget* panelKongZhi() const;
    Widget* panelFenZhi() const;
    Node* nodeSprite() const;
    Node* nodeSpriteNew() const;
    PetModel* currentPet() const;
    void set_currentPet(PetModel* pet);
    PetModel* newPet() const;
    void set_newPet(PetModel* pet);
    PetSprite* petSprite() const;
    void set_petSprite(PetSprite* sprite);
    PetSprite* petSpriteNew() const;
    void set_petSpriteNew(PetSprite* sprite);
    RetainedVector<PetModel> nextEvolutionPets() const;
    /// Nothing fills it: the request goes out with it empty.
    const std::string& selectedPetId() const;
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;
    Text* levelLockLabel() const;
    Button* buttonJinHua() const;
};

}  // namespace Quillmoor
