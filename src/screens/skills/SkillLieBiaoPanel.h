#pragma once

#include <array>

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "screens/common/FrameFiller.h"

namespace Tavin {
class AtlasText;
class BitmapText;
class Button;
class ImageView;
class ListView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class JingLingTouXiangPanel;
class PetModel;
class PetSprite;

/// The left side of the skill screen's details tab (LieBiao, list): the player's pets along the bottom, the chosen
/// pet's picture and figures, and its four skill slots. It tells the screen of a chosen pet or skill through the
/// numbered notifications.
class SkillLieBiaoPanel : public Creatable<SkillLieBiaoPanel, UIWidget>, public ObserverListener {
public:
    static constexpr int kSkillSlots = 4;

    // What a skill slot shows.
    /// The slot holds a skill.
    static constexpr const char* kShowIcon = "ShowIcon";
    /// The slot is open and empty: it offers the learn button.
    static constexpr const char* kAddSkill = "AddSkill";
    /// The pet's level does not open the slot yet.
    static constexpr const char* kLocked = "Locked";

    bool init() override;
    void initComponents() override;

    /// Shows the pet with the skill of that id selected; `learnt` plays the learn effect on that skill's slot.
    /// Null changes nothing.
    void updateViewWithPet(PetModel* pet, const std::string& skillId, bool learnt);
    /// Sets slot 1 to 4 to `kShowIcon`, `kAddSkill` or `kLocked`; another text only resets its lock and level.
    void setJiNengButtonState(const std::string& state, int index);
    /// Only slot button `button` (0 to 3) is highlighted.
    void setHighlight(int button);
    /// Only the pet tile at that position is highlighted.
    void setPetSelected(int position);
    /// Highlights the tile of that pet and scrolls the list to it.
    void setPetSelected(const std::string& petId);
    /// Opens the learn pop-up for slot 1 to 4 of the pet.
    void showXueXiTanBan(const std::string& factionId, PetModel* pet, int index);
    /// The tiles of the pets in the lineup show whether a skill can rise or be learnt.
    void updatePetIconRedPoints();
    /// The quality's glow and sparks under and around the header's picture.
    void petSpriteEffect(PetSprite* sprite);

    Widget* panelJingLingTouXiang() const { return panelJingLingTouXiang_; }
    ImageView* imageXiBie() const { return imageXiBie_; }
    Text* labelMingZi() const { return labelMingZi_; }
    AtlasText* atlasLabelJieShu() const { return atlasLabelJieShu_; }
    BitmapText* labelDengJi() const { return labelDengJi_; }
    ListView* diBuLieBiao() const { return diBuLieBiao_; }
    BitmapText* labelZhanDouLi() const { return labelZhanDouLi_; }
    /// The slot buttons; button i is slot i + 1.
    const std::array<Retained<Button>, kSkillSlots>& itemList() const { return itemList_; }
    PetModel* pet() const;
    void set_pet(PetModel* pet);
    /// The slot, 1 to 4, of the selected skill.
    int currentIndex() const { return currentIndex_; }
    /// The position of the pet tile touched last.
    int selectedPetIndex() const { return selectedPetIndex_; }
    /// How many pet tiles exist so far.
    int loadCurrentNum() const { return petFiller_.next(); }
    /// How many tiles the last frame's step built, 0 or 1; 0 once the list is whole.
    int loadNum() const { return petFiller_.isRunning() ? petFiller_.addedInLastFrame() : 0; }
    /// The pets of the list, in the order of their tiles.
    const RetainedVector<PetModel>& pets() const { return pets_; }
    JingLingTouXiangPanel* petTileAt(int position) const;
    /// The state that slot 1 to 4 was given last; empty before the first.
    const std::string& slotState(int index) const;

private:
    void bindChildren();
    void fitNarrowScreen();
    void subscribe();
    void onSkillLearned(const std::string& slotText);
    void showLearnRedPoints();

    void addPetTile(int position);
    void onPetTileTouched(JingLingTouXiangPanel* tile, float travel, TouchPhase phase);
    void guideToSecondSlot();
    void onAllTilesBuilt();

    void showHeader(PetModel& pet);
    void showFigures(const PetModel& pet);
    int openSlotLimit(const PetModel& pet) const;
    void bounceSlot(Button* slot) const;
    void playLearnEffect(int index);
    Text* unlockLevelLabel(Button* slot);
    void onSlotTouched(int index);
    void onLearnTouched(int index);

    Retained<Widget> panelJingLingTouXiang_;
    Retained<ImageView> imageXiBie_;
    Retained<Text> labelMingZi_;
    Retained<AtlasText> atlasLabelJieShu_;
    Retained<BitmapText> labelDengJi_;
    Retained<ListView> diBuLieBiao_;
    Retained<BitmapText> labelZhanDouLi_;
    std::array<Retained<Button>, kSkillSlots> itemList_;
    std::array<std::string, kSkillSlots> slotStates_;
    Retained<PetModel> pet_;
    int currentIndex_ = 1;
    int selectedPetIndex_ = 0;
    /// The position of the highlighted tile, which may not be built yet.
    int highlightedPet_ = 0;
    /// A pet chosen while the list was filling, to scroll to once it is whole.
    std::string petToScrollTo_;
    bool secondSlotGuideSubscribed_ = false;
    bool bounce_ = false;
    RetainedVector<JingLingTouXiangPanel> petTiles_;
    RetainedVector<PetModel> pets_;
    FrameFiller petFiller_{*this, "loadSkillLieBiaoPet"};
};

}  // namespace Quillmoor
