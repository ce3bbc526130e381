/*
 * Reads a row of market goods and builds its picture on request. Reading already turns the icon's
 * name into a path and ties the row to its currency, so getIconNode only has to stack three
 * pictures on a new tile.
 */
#include "game/map/markets/MarketItemModel.h"

#include "core/tables/DataManager.h"
#include "core/tables/Resources.h"
#include "engine/base/Format.h"
#include "engine/widgets/ImageView.h"
#include "game/QualityPictures.h"
#include "game/player/user/ReputationModel.h"

namespace Quillmoor {
namespace {

constexpr float kTileSide = 100;
constexpr const char* kBacking = "PinZhi/SuiPianWuPinJiNengDi.png";

// The values are the stacking order: goods lie over the backing, and the frame lies over both.
enum Layer { kBackingLayer = 0, kGoodsLayer = 1, kFrameLayer = 2 };

void addCentred(Node* tile, const std::string& path, int layer) {
    ImageView* picture = ImageView::create(path);
    picture->setPosition({kTileSide / 2, kTileSide / 2});
    tile->addChild(picture, layer);
}

}  // namespace

bool MarketItemModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // Set after the base reader has run, so it replaces whatever name that one may have stored.
    set_name("goods");
    pid_ = row["pid"].integer();
    bussinessMan_ = row["businessman"].text();
    icon_ = formatText("icon/goods/%s", row["icon"].text());
    reputationId_ = row["reputation"].integer();
    // Looked up once, here; a currency row that cannot be found now stays null until the goods are
    // read again.
    reputationModel_ = findRow<ReputationModel>(reputationId_);
    description_ = row["des"].text();
    // [10, 25] gives a lowest price of 10 and a highest of 25.
    minPrice_ = row["price"][0].integer();
    maxPrice_ = row["price"][1].integer();
    volume_ = row["volume"].integer();
    buycd_ = row["buycd"].integer();
    sellcd_ = row["sellcd"].integer();
    return true;
}

Node* MarketItemModel::getIconNode() const {
    Node* tile = Node::create();
    tile->setContentSize({kTileSide, kTileSide});
    addCentred(tile, findResource(ResourceKind::CommonPicture, kBacking), kBackingLayer);
    addCentred(tile, icon_, kGoodsLayer);
    addCentred(tile, QualityPictures::frame(quality()), kFrameLayer);
    return tile;
}

}  // namespace Quillmoor
