#pragma once

#include "core/ui/UIWidget.h"
#include "screens/common/tiles/LineupBasicPanel.h"

namespace Tavin {
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;

/// One of the six positions of the lineup screen: the name and faction of the pet laid on it, its lock and the mark
/// of a friend's pet. The pet's picture is a tile that the screen lays on the card and keeps as the card's user data.
class EmbattleCardPanel : public Creatable<EmbattleCardPanel, UIWidget> {
public:
    using SourceType = LineupBasicPanel::SourceType;

    void initComponents() override;

    /// Null shows the empty position over what was shown before.
    void updateCardWithPet(PetModel* pet);
    /// The level is shown only when locked.
    void setLocked(bool locked, int level);

    ImageView* imageXuanZhe() const { return imageXuanZhe_; }
    ImageView* imageBeiJing() const { return imageBeiJing_; }
    ImageView* imageXiBie() const { return imageXiBie_; }
    ImageView* imageZhuZhan() const { return imageZhuZhan_; }
    Text* labelMingZi() const { return labelMingZi_; }
    ImageView* imageSuo() const { return imageSuo_; }
    Text* labelSuo() const { return labelSuo_; }
    /// Kept for scripts; what the card shows does not depend on it.
    PetModel* pet() const { return pet_; }
    void set_pet(PetModel* pet);
    bool isLocked() const { return isLocked_; }
    SourceType sourceType() const { return sourceType_; }
    /// A friend's pet shows the friend mark above the tile.
    void set_sourceType(SourceType type);

private:
    Retained<ImageView> imageXuanZhe_;
    Retained<ImageView> imageBeiJing_;
    Retained<ImageView> imageXiBie_;
    Retained<ImageView> imageZhuZhan_;
    Retained<Text> labelMingZi_;
    Retained<PetModel> pet_;
    Retained<ImageView> imageSuo_;
    Retained<Text> labelSuo_;
    bool isLocked_ = false;
    SourceType sourceType_ = SourceType::None;
};

}  // namespace Quillmoor
