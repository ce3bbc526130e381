#pragma once

#include "core/ui/UIWidget.h"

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

    Button* buttonReBorn() const;
    ImageView* imageDiZuo() const;
    ImageView* imageDiZuoJinHuaLeft() const;
    ImageView* imageDiZuoJinHuaRight() const;
    TextWidget* labelZhanDouLi() const;
    ImageView* imageXingGe() const;
    Text* labelXingGe() const;
    Text* labelMingZi() const;
    ImageView* imageXiBie() const;
    TextWidget* FontJingLingDengJi() const;
    TextWidget* JieShu() const;
    Widget* PanelXiBie() const;
    Node* nodeSprite() const;
    PetSprite* petSprite() const;
    void set_petSprite(PetSprite* sprite);
    PetModel* pet() const;
    void set_pet(PetModel* pet);
    Text* labelFeature() const;
};

}  // namespace Quillmoor
