#pragma once

#include <array>

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class BitmapText;
class Button;
class ImageView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class EquipmentFrameworkPanel;
class EquipmentModel;
class JingLingTouXiangPanel;
class PetModel;

/// The equipment screen's list (LieBiao): a tile for each lineup position with a pet, the header of the shown pet
/// with its fighting power, and the four slots of the shown position, one a type, each with its change button and
/// dot. It takes over a tree of the screen's layout; the screen wires the slots' touches.
class ZhuangBeiLieBiaoPanel : public Creatable<ZhuangBeiLieBiaoPanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kSlots = 4;
    static constexpr int kPositions = 6;

    void initComponents() override;

    /// The screen, which the list asks for the view and the chosen piece.
    void setRootNode(EquipmentFrameworkPanel* frame);
    void updateWithPosition(int position);
    void updateView();
    /// Marks the slot of that piece; null changes nothing.
    void updateViewWithEquipment(EquipmentModel* piece);
    void refreshEquipmentButton(Button* button, EquipmentModel* piece);

    /// Below 1 means the shown position.
    void updatePetRedPoint(int position);
    void updateAllPetRedPoint();
    /// A piece of no slot's type changes nothing.
    void updateEquipmentRedPoint(EquipmentModel* piece);
    void updateAllEquipmentRedPoint();
    /// `index` is the position - 1.
    void showPetRedPoint(int index, bool visible);
    void showEquipmentRedPoint(int slot, bool visible);
    void clearEquipmentRedPoint();
    void setPetIconHighLight(int index);

    // Accessors

    /// By type - 1. A button's user data is the piece that it shows.
    const std::array<Retained<Button>, kSlots>& equipmentButtons() const { return equipmentButtons_; }
    const std::array<Retained<Button>, kSlots>& changeButtons() const { return changeButtons_; }
    /// By position - 1; a position's tile is null when no pet stood there as the list was built.
    const std::array<Retained<Button>, kPositions>& weiZhiButtons() const { return weiZhiButtons_; }
    const std::array<Retained<JingLingTouXiangPanel>, kPositions>& petTiles() const { return petTiles_; }
    PetModel* currentPet() const { return currentPet_; }
    void set_currentPet(PetModel* pet);
    EquipmentModel* currentEquipment() const { return currentEquipment_; }
    void set_currentEquipment(EquipmentModel* piece);
    EquipmentFrameworkPanel* rootNode() const { return rootNode_.get(); }
    int position() const { return position_; }
    /// Worn at the shown position, by type.
    const RetainedVector<EquipmentModel>& equipments() const { return equipments_; }
    Text* labelJingLingMingZi() const { return labelJingLingMingZi_; }
    ImageView* imageJingLingTuBiao() const { return imageJingLingTuBiao_; }
    BitmapText* fontJingLingDengJi() const { return fontJingLingDengJi_; }
    ImageView* imageJingLingJieShu() const { return imageJingLingJieShu_; }
    /// Where the screen shows the pet's picture.
    Widget* panelSprite() const { return panelSprite_; }
    Widget* panelJingLingTouXiang() const { return panelJingLingTouXiang_; }
    /// The pet's header.
    Widget* panelJingLingXinXi() const { return panelJingLingXinXi_; }
    ImageView* imageJingLingXiBie() const { return imageJingLingXiBie_; }
    ImageView* imageJingLingWeiZhi() const { return imageJingLingWeiZhi_; }
    BitmapText* fontLV() const { return fontLV_; }
    /// The fighting power.
    BitmapText* labelZhanDouLi() const { return labelZhanDouLi_; }

private:
    void bindChildren();
    void makePetTiles();
    void placeGuides();
    void fitNarrowScreen();
    void onPetTileTouched(int index, bool began);
    /// The piece worn in that slot at the shown position, or null.
    EquipmentModel* wornIn(int slot) const;
    /// `type` is 1 to `kSlots`.
    void updateSlotRedPoint(int type);
    /// The screen's view; 0 before the list has a screen.
    int currentView() const;

    std::array<Retained<Button>, kSlots> equipmentButtons_;
    std::array<Retained<Button>, kSlots> changeButtons_;
    std::array<Retained<Button>, kPositions> weiZhiButtons_;
    std::array<Retained<JingLingTouXiangPanel>, kPositions> petTiles_;
    Retained<PetModel> currentPet_;
    Retained<EquipmentModel> currentEquipment_;
    Weak<EquipmentFrameworkPanel> rootNode_;
    int position_ = 0;
    RetainedVector<EquipmentModel> equipments_;
    Retained<Text> labelJingLingMingZi_;
    Retained<ImageView> imageJingLingTuBiao_;
    Retained<BitmapText> fontJingLingDengJi_;
    Retained<ImageView> imageJingLingJieShu_;
    Retained<Widget> panelSprite_;
    Retained<Widget> panelJingLingTouXiang_;
    Retained<Widget> panelJingLingXinXi_;
    Retained<ImageView> imageJingLingXiBie_;
    Retained<ImageView> imageJingLingWeiZhi_;
    Retained<BitmapText> fontLV_;
    Retained<BitmapText> labelZhanDouLi_;
};

}  // namespace Quillmoor
