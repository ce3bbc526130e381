#pragma once

#include <array>

#include "core/notifications/ObserverManager.h"
#include "core/ui/UIWidget.h"

namespace Tavin {
class Button;
class ImageView;
class ScrollView;
class Text;
}  // namespace Tavin

namespace Quillmoor {

class EquipmentModel;
class GridListView;

/// A row of the replace popup: a piece, who wears it, its first three stats and the replace button.
class ZhuangBeiGengHuanUnitPanel : public Creatable<ZhuangBeiGengHuanUnitPanel, UIWidget> {
public:
    static constexpr int kStatLines = 3;

    bool init() override;
    void initComponents() override;
    /// Null changes nothing.
    void updateViewWithData(EquipmentModel* piece);

    Text* labelMingZi() const { return labelMingZi_; }
    /// Its user data is the row's piece.
    Button* buttonGengHuan() const { return buttonGengHuan_; }
    /// Hidden; buying is the scripts' business.
    Button* buttonGouMai() const { return buttonGouMai_; }
    Text* labelZhuangBeiWeiZhi() const { return labelZhuangBeiWeiZhi_; }
    const std::array<Retained<Text>, kStatLines>& labelsMiaoShu() const { return labelsMiaoShu_; }

private:
    Retained<Text> labelMingZi_;
    Retained<Button> buttonGengHuan_;
    Retained<Button> buttonGouMai_;
    Retained<Text> labelZhuangBeiWeiZhi_;
    std::array<Retained<Text>, kStatLines> labelsMiaoShu_;
};

/// The popup (GengHuan, replace) that lists the pieces of one type that could take a slot of the shown position. A
/// replace moves the pieces on the device, uploads the moves and, whatever the answer, tells the screen which piece
/// to choose (old key 206) and closes.
class ZhuangBeiGengHuanPanel : public Creatable<ZhuangBeiGengHuanPanel, UIWidget>, public ObserverListener {
public:
    bool init() override;
    void initComponents() override;

    /// `piece` is the slot's piece, or null for an empty slot.
    void updateViewWithData(const RetainedVector<EquipmentModel>& candidates, EquipmentModel* piece, int type,
                            int position);
    /// Swells the named image into view, then bounces the list.
    void popPlaneEffect(const std::string& image, float scale);
    void ViewEffect();

    Button* buttonGuanBi() const { return buttonGuanBi_; }
    void set_buttonGuanBi(Button* button);
    GridListView* gridViewLieBiao() const { return gridViewLieBiao_; }
    void set_gridViewLieBiao(GridListView* grid);
    ScrollView* scrollViewLieBiao() const { return scrollViewLieBiao_; }
    void set_scrollViewLieBiao(ScrollView* scroll);
    ImageView* imageBackGound() const { return imageBackGound_; }

private:
    void close();
    /// After a delay, and again on every guide message.
    void guideToReplace(Button* replace);
    void replaceWith(EquipmentModel* chosen);

    Retained<Button> buttonGuanBi_;
    Retained<GridListView> gridViewLieBiao_;
    Retained<ScrollView> scrollViewLieBiao_;
    Retained<ImageView> imageBackGound_;
    Retained<EquipmentModel> slotPiece_;
    int position_ = 0;
};

}  // namespace Quillmoor
