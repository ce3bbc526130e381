#include "game/player/user/ReputationModel.h"

#include "core/config/Config.h"
#include "core/script/LuaManager.h"
#include "core/tables/Resources.h"
#include "engine/widgets/ImageView.h"

namespace Quillmoor {

namespace {

constexpr Vec2 kMiddle{0.5F, 0.5F};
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

/// `pattern` takes the colour word of the quality. The path is empty for a quality that has none.
std::string qualityPicture(const char* pattern, int quality) {
    const auto& colours = Config::Pet::QualityColorNamesPinYin;
    if (quality < 1 || quality > std::ssize(colours)) return {};
    return findResource(ResourceKind::CommonPicture,
                        formatText(pattern, colours[static_cast<std::size_t>(quality - 1)]));
}

}  // namespace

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
    if (const std::string path = qualityPicture("PinZhi/JingLingTouXiang%sDi.png", quality_); !path.empty()) {
        ImageView* background = ImageView::create(path);
        background->setAnchorPoint({0, 0});
        tile->setContentSize(background->getContentSize());
        tile->addChild(background);
    }
    addLayer(tile, icon_);
    if (const std::string path = qualityPicture("PinZhi/FangKuang_%s.png", quality_); !path.empty())
        addLayer(tile, path);
    tile->setTouchEnabled(true);
    tile->onTap([id = id()] { LuaManager::getInstance()->addNodeToScene("gui/ui/dialogs/ToolInfoDialog", {id}); });
    return tile;
}

}  // namespace Quillmoor
