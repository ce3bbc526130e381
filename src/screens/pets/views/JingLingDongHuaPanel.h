#pragma once

#include "core/ui/UIWidget.h"
#include "screens/common/FightingPowerRoll.h"

namespace Tavin {
class Button;
class ImageView;
class Text;
class TextWidget;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;
class PetSprite;

/// The pet screen's header (DongHua, animation): the chosen pet as a large sprite on its glowing base, with its
/// fighting power, name, faction, level, stars, nature and the tactics that its species is good at.
class JingLingDongHuaPanel : public Creatable<JingLingDongHuaPanel, UIWidget> {
public:
    bool init() override;
    void initComponents() override;

    /// Rebuilds the sprite only for another species; the same species rolls the fighting power to its new figure.
    void updateWithData(PetModel* pet);
    /// The quality's glow and sparks under and around the sprite, in the sprite holder.
    void petSpriteEffect(PetSprite* sprite);

    Button* buttonReBorn() const { return buttonReBorn_; }
    /// The layout binds none of the three base pictures: the screen has its own.
    ImageView* imageDiZuo() const { return nullptr; }
    ImageView* imageDiZuoJinHuaLeft() const { return nullptr; }
    ImageView* imageDiZuoJinHuaRight() const { return nullptr; }
    TextWidget* labelZhanDouLi() const { return labelZhanDouLi_; }
    ImageView* imageXingGe() const { return imageXingGe_; }
    Text* labelXingGe() const { return labelXingGe_; }
    Text* labelMingZi() const { return labelMingZi_; }
    ImageView* imageXiBie() const { return imageXiBie_; }
    TextWidget* FontJingLingDengJi() const { return FontJingLingDengJi_; }
    TextWidget* JieShu() const { return JieShu_; }
    Widget* PanelXiBie() const { return PanelXiBie_; }
    Node* nodeSprite() const { return nodeSprite_; }
    PetSprite* petSprite() const { return petSprite_; }
    void set_petSprite(PetSprite* sprite);
    PetModel* pet() const { return pet_; }
    void set_pet(PetModel* pet);
    Text* labelFeature() const { return labelFeature_; }

    /// The button that opens the nature-change dialog, above the rebirth button.
    Button* buttonGaiZao() const { return buttonGaiZao_; }
    /// The fighting power shown last, -1 until one has been shown for the species.
    int shownPower() const { return power_.shown(); }

private:
    void bindChildren();
    void addChangeNatureButton();
    void fitNarrowScreen();
    void addTacticsBox();
    void showNewSpecies(PetModel* pet);
    void showNature(const PetModel& pet);
    void openNatureDialog() const;
    void openChangeNatureDialog() const;

    Retained<Node> nodeSprite_;
    Retained<TextWidget> labelZhanDouLi_;
    Retained<Text> labelXingGe_;
    Retained<ImageView> imageXingGe_;
    Retained<Text> labelMingZi_;
    Retained<ImageView> imageXiBie_;
    Retained<TextWidget> FontJingLingDengJi_;
    Retained<TextWidget> JieShu_;
    Retained<Widget> PanelXiBie_;
    Retained<Button> buttonReBorn_;
    Retained<Button> buttonGaiZao_;
    Retained<Text> labelFeature_;
    Retained<PetModel> pet_;
    /// The species of the sprite shown.
    std::string shownRaceId_;
    Retained<PetSprite> petSprite_;
    FightingPowerRoll power_;
};

}  // namespace Quillmoor
