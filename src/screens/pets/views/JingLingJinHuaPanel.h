#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "screens/common/ViewEffects.h"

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

    RetainedVector<Widget> panelsSuoXuWuPin() const { return panelsSuoXuWuPin_; }
    RetainedVector<Button> panelsJinHuaXuanZhe() const { return panelsJinHuaXuanZhe_; }
    Widget* panelLeft() const { return panelLeft_; }
    Widget* panelRight() const { return panelRight_; }
    Widget* panelXinXiLeft() const { return panelXinXiLeft_; }
    Widget* panelXinXiRight() const { return panelXinXiRight_; }
    Widget* panelKongZhi() const { return panelKongZhi_; }
    Widget* panelFenZhi() const { return panelFenZhi_; }
    Node* nodeSprite() const { return nodeSprite_; }
    Node* nodeSpriteNew() const { return nodeSpriteNew_; }
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    PetModel* newPet() const { return newPet_; }
    void set_newPet(PetModel* pet);
    PetSprite* petSprite() const { return petSprite_; }
    void set_petSprite(PetSprite* sprite);
    PetSprite* petSpriteNew() const { return petSpriteNew_; }
    void set_petSpriteNew(PetSprite* sprite);
    RetainedVector<PetModel> nextEvolutionPets() const { return nextEvolutionPets_; }
    /// Nothing fills it: the request goes out with it empty.
    const std::string& selectedPetId() const { return selectedPetId_; }
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;
    /// Nothing fills it.
    Text* levelLockLabel() const { return levelLockLabel_; }
    Button* buttonJinHua() const { return buttonJinHua_; }

    /// Whether the next refresh plays the effect of an evolution.
    bool hasEvolved() const { return evolved_; }

private:
    void bindChildren();
    void addHint();
    void wireChoices();
    void wirePreviewAndHelp();
    void moveForNarrowScreen();
    void showChoices();
    void showSprites(PetModel* pet, PetModel* newPet);
    void showSides(PetModel* pet, PetModel* newPet);
    void emptyCosts();
    void showResult(PetModel* pet);
    /// Plays over the view's content, in whose space the panels are placed.
    void playStage(int stage, Vec2 position, std::function<void()> next);
    /// Where a stage plays: a picture's place in its panel, and that panel's place in the content.
    Vec2 placeOf(const char* picture, const Widget* panel) const;

    RetainedVector<Widget> panelsSuoXuWuPin_;
    RetainedVector<Button> panelsJinHuaXuanZhe_;
    Retained<Widget> panelLeft_;
    Retained<Widget> panelRight_;
    Retained<Widget> panelXinXiLeft_;
    Retained<Widget> panelXinXiRight_;
    Retained<Widget> panelKongZhi_;
    Retained<Widget> panelFenZhi_;
    Retained<Widget> nodeSprite_;
    Retained<Widget> nodeSpriteNew_;
    Retained<Button> buttonJinHua_;
    Retained<Text> levelLockLabel_;
    Retained<PetModel> currentPet_;
    Retained<PetModel> newPet_;
    Retained<PetSprite> petSprite_;
    Retained<PetSprite> petSpriteNew_;
    RetainedVector<PetModel> nextEvolutionPets_;
    std::string selectedPetId_;
    bool evolved_ = false;
    Retained<Node> blockLayer_;
    ButtonGlow glow_;
};

}  // namespace Quillmoor
