/*
 * Fills one row of the book list with the name, icon and description of a skill book.
 * updateViewWithData writes to widgets that initComponents finds in the layout, so the layout has
 * to be loaded first, and the book must not be null. The tap on the button is left to the owner of
 * the row.
 */
#include "screens/common/JiNengXueXiTanBanItem.h"

#include "core/config/Config.h"
#include "core/script/RichUI.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "game/skills/SkillBookModel.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"

namespace Quillmoor {

bool JiNengXueXiTanBanItem::init() {
    return initWithJson(findResource(ResourceKind::Layout, "TongYong_JiNengXueXiYuanJian.json"));
}

void JiNengXueXiTanBanItem::initComponents() {
    labelMingZi_ = child<Text>("Label_MingZi");
    labelMiaoSu_ = child<Text>("Label_MiaoSu");
    buttonXueXi_ = child<Button>("Button_XueXi");
    panelTuBiao_ = child("Panel_TuBiao");
    labelMiaoSu_->setVisible(false);
}

void JiNengXueXiTanBanItem::updateViewWithData(SkillBookModel* book) {
    labelMingZi_->setText(book->chineseName());
    labelMiaoSu_->setText(book->description());

    // Emptied first, so a new icon replaces the old one instead of lying over it.
    panelTuBiao_->removeAllChildren();
    panelTuBiao_->setScale(0.8F);
    // If the tile can't be created the panel stays empty, and the texts are still shown.
    if (auto* tile = JiNengTuBiaoPanel::create(JiNengTuBiaoType::Slot)) {
        tile->updateWithData(book);
        panelTuBiao_->addChild(tile);
    }

    if (RichUI* description = RichUI::create(320)) {
        description->addFormatedText(book->description(), Config::Font::cch, 19);
        description->setPosition({102, 51});
        addChild(description);
    }
}

}  // namespace Quillmoor
