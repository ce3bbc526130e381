#pragma once

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"
#include "screens/common/FrameFiller.h"
#include "screens/common/ViewEffects.h"

namespace Tavin {
class Button;
class ImageView;
class ListView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class ItemModel;
class JiNengTuBiaoPanel;
class SkillChipModel;

/// The skill screen's compose tab (HeCheng, compose): the skill chips owned, the chosen one with the book it makes,
/// and the compose button, which asks the screen. After a composition the screen has it play the reveal.
class SkillHeChengPanel : public Creatable<SkillHeChengPanel, UIWidget>, public ObserverListener {
public:
    /// The tag of the book's description among the panel's children.
    static constexpr int kDescriptionTag = 1001;
    /// The faction filter that lets every chip in.
    static constexpr const char* kAllFactions = "ALL";

    bool init() override;
    void initComponents() override;

    /// Rebuilds the chip list, a tile a frame, for "ALL" or a faction id.
    void updateLieBiao(SkillChipModel* chip, const std::string& faction);
    /// The faction is not used.
    void updateViewWithSkillChip(SkillChipModel* chip, const std::string& faction);
    /// Highlights tile `index` alone; nothing past the last tile.
    void setSuiPianSelected(int index);

    // The reveal after a composition. `getCompleteSkillBook` removes the layer when it shows the book.
    void getCompleteSkillBook(Node* layer, SkillChipModel* chip);
    void composeEffect();
    void tuBiaoAction();
    void jianTouEffect();
    void playSuiPianTuBiaoAction();
    void updateSuiPianTuBiaoCount();
    void removeSuiPianFromListView(SkillChipModel* current, const std::string& chipId);

    /// The chip shown. Null before the first, and once the last tile is gone.
    SkillChipModel* currentChipModel() const { return currentChipModel_; }
    void set_currentChipModel(SkillChipModel* chip);

    ImageView* imageXiBie() const { return imageXiBie_; }
    ListView* diBuLieBiao() const { return diBuLieBiao_; }
    ImageView* jianTou() const { return jianTou_; }
    ImageView* imageBuZuTiShi() const { return imageBuZuTiShi_; }
    Button* buttonHeCheng() const { return buttonHeCheng_; }
    Button* buttonShaiXuan() const { return buttonShaiXuan_; }
    Widget* panelSuiPianTuBiao() const { return panelSuiPianTuBiao_; }
    Widget* panelJiNengShuTuBiao() const { return panelJiNengShuTuBiao_; }
    Widget* panelNormal() const { return panelNormal_; }
    Widget* panelSuiPianYongWan() const { return panelSuiPianYongWan_; }
    Text* labelSuiPianMingZi1() const { return labelSuiPianMingZi1_; }
    Text* labelJiNengMingZi() const { return labelJiNengMingZi_; }
    Text* labelSuiPianShuLiang() const { return labelSuiPianShuLiang_; }
    Text* labelSuiPianShuLiangMax() const { return labelSuiPianShuLiangMax_; }
    /// The left half of the composition's burst while it plays, else null.
    Node* composeEffect() const { return composeEffect_.get(); }
    Node* composeButtonEffect() const;
    Node* composeButtonFrameEffect() const;
    const RetainedVector<ImageView>& imagesJianTou() const { return imagesJianTou_; }

    /// The tiles shown, in list order; a tile's tag is its place.
    const RetainedVector<JiNengTuBiaoPanel>& tiles() const { return tiles_; }
    int selectedIndex() const { return selectedIndex_; }
    const std::string& factionFilter() const { return factionFilter_; }
    /// The owned chips that the builder has examined, and those it examined in its last step (0 or 1).
    int loadedIndex() const { return filler_.next(); }
    int loadNum() const { return filler_.addedInLastFrame(); }
    /// The icons of the book and of the chip last shown, or null.
    JiNengTuBiaoPanel* bookIcon() const { return bookIcon_; }
    JiNengTuBiaoPanel* chipIcon() const { return chipIcon_; }

private:
    void bindChildren();
    void fitNarrowScreen();
    void placeGuide();
    void onComposePressed();
    void showNoChips(bool none);
    /// The tile builder's step: one owned chip a frame, whether or not the filter lets it in.
    void examineChip(int index);
    void addTile(SkillChipModel* chip, const ItemModel& owned);
    void onTileTouched(JiNengTuBiaoPanel* tile, float travel, TouchPhase phase);
    void showIcons(SkillChipModel* chip);
    void showCounts(int owned, int needed);
    void showDescription(const std::string& text);
    void refreshTile(JiNengTuBiaoPanel& tile, const SkillChipModel& chip);
    /// The place of a holder's icon, which the flying icons start from or end on.
    static Vec2 iconPlaceIn(const Node* holder, const Node* icon, Vec2 share);

    Retained<SkillChipModel> currentChipModel_;
    Retained<ImageView> imageXiBie_;
    Retained<ListView> diBuLieBiao_;
    Retained<ImageView> jianTou_;
    Retained<ImageView> imageBuZuTiShi_;
    Retained<Button> buttonHeCheng_;
    Retained<Button> buttonShaiXuan_;
    Retained<Widget> panelSuiPianTuBiao_;
    Retained<Widget> panelJiNengShuTuBiao_;
    Retained<Widget> panelNormal_;
    Retained<Widget> panelSuiPianYongWan_;
    Retained<Text> labelSuiPianMingZi1_;
    Retained<Text> labelJiNengMingZi_;
    Retained<Text> labelSuiPianShuLiang_;
    Retained<Text> labelSuiPianShuLiangMax_;
    Weak<Node> composeEffect_;
    ButtonGlow glow_;
    RetainedVector<ImageView> imagesJianTou_;
    RetainedVector<JiNengTuBiaoPanel> tiles_;
    RetainedVector<ItemModel> chips_;
    int selectedIndex_ = 0;
    std::string factionFilter_ = kAllFactions;
    FrameFiller filler_{*this, "loadListView"};
    Retained<JiNengTuBiaoPanel> bookIcon_;
    Retained<JiNengTuBiaoPanel> chipIcon_;
    int reveals_ = 0;
    int bursts_ = 0;
};

}  // namespace Quillmoor
