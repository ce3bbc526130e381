/*
 * Reads a row of the reputation table and builds the nodes that show a currency: a plain small
 * picture, or a tile of background, icon and frame. Picture paths are resolved once, at reading,
 * and the builders test them for being empty; in that case they log the row's name and give an
 * empty node, so callers can use the result without a null test.
 */
#include "game/player/user/ReputationModel.h"

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "game/QualityPictures.h"

namespace Quillmoor {

namespace {

constexpr Vec2 kMiddle{0.5F, 0.5F};
// The middle of a 100 by 100 tile. Icon and frame are both centred here, whatever size the
// background has.
constexpr Vec2 kIconPosition{50, 50};
constexpr Size kSizeWithoutBackground{100, 100};

ImageView* centredImage(const std::string& path) {
    ImageView* image = ImageView::create(path);
    image->setAnchorPoint(kMiddle);
    return image;
}

void addLayer(Widget* tile, const std::string& path) {
    ImageView* image = centredImage(path);
    image->setPosition(kIconPosition);
    tile->addChild(image);
}

}  // namespace

ReputationModel* ReputationModel::findForIcon(const std::string& id) {
    auto* row = findRow<ReputationModel>(id);
    if (!row) logLine("Error: 找不到Reputation：id=%s", id);
    return row;
}

bool ReputationModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    smallIcon_ = findResource(ResourceKind::ReputationIcon, row["smallicon"].text());
    icon_ = findResource(ResourceKind::ReputationIcon, row["icon"].text());
    field_ = row["field"].text();
    description_ = row["des"].text();
    quality_ = row["quality"].integer();
    return true;
}

Node* ReputationModel::getSmallIconNode() const {
    // The small picture comes alone, without background, frame or tap handler.
    if (!smallIcon_.empty()) return centredImage(smallIcon_);
    logLine("Error：声望类型%s没有小图标", name());
    return Node::create();
}

Node* ReputationModel::getIconNode() const {
    if (icon_.empty()) {
        logLine("Error：声望类型%s没有图标", name());
        return Node::create();
    }
    Widget* tile = Widget::create();
    tile->setAnchorPoint(kMiddle);
    tile->setContentSize(kSizeWithoutBackground);
    if (const std::string path = QualityPictures::background(quality_); !path.empty()) {
        ImageView* background = ImageView::create(path);
        background->setAnchorPoint({0, 0});
        // The tile takes the background's size, and the background sits with its lower left corner
        // at the origin to cover it. For a quality without a background path the 100 by 100 set
        // above stays.
        tile->setContentSize(background->getContentSize());
        tile->addChild(background);
    }
    addLayer(tile, icon_);
    if (const std::string path = QualityPictures::frame(quality_); !path.empty()) addLayer(tile, path);
    tile->setTouchEnabled(true);
    // The handler holds a copy of the id and not the row itself, so a tap does not depend on the
    // row living as long as the tile.
    tile->onTap([id = id()] { LuaManager::getInstance()->addNodeToScene("gui/ui/dialogs/ToolInfoDialog", {id}); });
    return tile;
}

}  // namespace Quillmoor
