#include "bindings/Parts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/SkillModel.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"

namespace Quillmoor {
namespace {

void bindItemTile(Module& qm) {
    using Tile = WuPinTuBiaoPanel;
    Script::Class<Tile> tile = qm.add<Tile, BasicTuBiaoNode>("WuPinTuBiaoPanel");
    tile.creatable<Tile::Type>()
        .method("init", overload<Tile::Type>(&Tile::init))
        .method("updateWithData", overload<ItemBase*>(&Tile::updateWithData))
        .method("updateWithData", overload<ItemBase*, int>(&Tile::updateWithData))
        .property("item", &Tile::item, &Tile::set_item)
        .method("isGrey", &Tile::isGrey)
        .property("autoGrey", &Tile::autoGrey, &Tile::set_autoGrey)
        .method("initAsItem", &Tile::initAsItem)
        .method("setWaiKuang", &Tile::setWaiKuang)
        .method("setShuLiang", &Tile::setShuLiang)
        .method("setMaskVisible", &Tile::setMaskVisible)
        .method("doGrey", &Tile::doGrey)
        .method("undoGrey", &Tile::undoGrey);
    addPart<&Tile::Parts::imageTuBiao>(tile, "imageTuBiao");
    addPart<&Tile::Parts::imageWaiKuang>(tile, "imageWaiKuang");
    addPart<&Tile::Parts::imageBeiJing>(tile, "imageBeiJing");
    addPart<&Tile::Parts::imageMask>(tile, "imageMask");
    addPart<&Tile::Parts::labelShuLiang>(tile, "labelShuLiang");
}

void bindSkillTile(Module& qm) {
    using Tile = JiNengTuBiaoPanel;
    Script::Class<Tile> tile = qm.add<Tile, BasicTuBiaoNode>("JiNengTuBiaoPanel");
    tile.creatable<Tile::Type>()
        .method("init", overload<Tile::Type>(&Tile::init))
        .method("updateWithData", overload<SkillModel*>(&Tile::updateWithData))
        .method("updateWithData", overload<SkillBookModel*>(&Tile::updateWithData))
        .method("updateWithData", overload<SkillChipModel*>(&Tile::updateWithData))
        .property("skill", &Tile::skill, &Tile::set_skill)
        .property("skillBook", &Tile::skillBook, &Tile::set_skillBook)
        .property("skillChip", &Tile::skillChip, &Tile::set_skillChip)
        .method("initAsItem", &Tile::initAsItem)
        .method("setCount", &Tile::setCount)
        .method("showLevel", &Tile::showLevel)
        .method("showXiBie", &Tile::showXiBie)
        .method("hideXiBie", &Tile::hideXiBie)
        .method("setRedPointVisible", &Tile::setRedPointVisible)
        .method("setGrey", &Tile::setGrey);
    addPart<&Tile::Parts::imageTuBiao>(tile, "imageTuBiao");
    addPart<&Tile::Parts::imageWaiKuang>(tile, "imageWaiKuang");
    addPart<&Tile::Parts::imageBeiJing>(tile, "imageBeiJing");
    addPart<&Tile::Parts::imageMask>(tile, "imageMask");
    addPart<&Tile::Parts::labelShuLiang>(tile, "labelShuLiang");
    addPart<&Tile::Parts::imageXiBie>(tile, "imageXiBie");
    addPart<&Tile::Parts::imageDengJiDi>(tile, "imageDengJiDi");
    addPart<&Tile::Parts::imageXuanZhong>(tile, "imageXuanZhong");
    addPart<&Tile::Parts::imageRedPoint>(tile, "imageRedPoint");
    addPart<&Tile::Parts::imageSuiPian>(tile, "imageSuiPian");
    addPart<&Tile::Parts::imageShuLiangBeiJing>(tile, "imageShuLiangBeiJing");
    addPart<&Tile::Parts::labelDengJi>(tile, "labelDengJi");
    addPart<&Tile::Parts::panelTuBiao>(tile, "panelTuBiao");
}

void bindEquipmentTile(Module& qm) {
    using Tile = ZhuangBeiTuBiaoPanel;
    Script::Class<Tile> tile = qm.add<Tile, BasicTuBiaoNode>("ZhuangBeiTuBiaoPanel");
    tile.creatable<Tile::Type>()
        .method("init", overload<Tile::Type>(&Tile::init))
        .method("updateWithData", overload<EquipmentModel*>(&Tile::updateWithData))
        .method("updateWithData", overload<EquipmentTemplateModel*, int, int>(&Tile::updateWithData))
        .method("equipment", &Tile::equipment)
        .method("setBeiJing", &Tile::setBeiJing)
        .method("setWaiKuang", &Tile::setWaiKuang)
        .method("initAsSuit", &Tile::initAsSuit)
        .method("initAsItem", &Tile::initAsItem)
        .method("setGray", &Tile::setGray)
        .method("scale", &Tile::scale);
    addPart<&Tile::Parts::imageTuBiao>(tile, "imageTuBiao");
    addPart<&Tile::Parts::imageWaiKuang>(tile, "imageWaiKuang");
    addPart<&Tile::Parts::imageBeiJing>(tile, "imageBeiJing");
    addPart<&Tile::Parts::imageMask>(tile, "imageMask");
    addPart<&Tile::Parts::labelShuLiang>(tile, "labelShuLiang");
    addPart<&Tile::Parts::imageDengJiDi>(tile, "imageDengJiDi");
    addPart<&Tile::Parts::imageStair>(tile, "imageStair");
    addPart<&Tile::Parts::labelDengJi>(tile, "labelDengJi");
    addPart<&Tile::Parts::textXingJi>(tile, "textXingJi");
    addPart<&Tile::Parts::labelAtlasJieShu>(tile, "labelAtlasJieShu");
    addPart<&Tile::Parts::buttonXuanZheKuang>(tile, "buttonXuanZheKuang");
    addPart<&Tile::Parts::panelJieShu>(tile, "panelJieShu");
}

}  // namespace

void bindTiles(Module& qm) {
    bindItemTile(qm);
    bindSkillTile(qm);
    bindEquipmentTile(qm);
}

}  // namespace Quillmoor
