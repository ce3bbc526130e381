#include "bindings/Parts.h"
#include "engine/actions/Action.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/pets/tables/SimpleRaceModel.h"
#include "game/player/rewards/BaseReward.h"
#include "screens/common/PetFootAndBodyEffect.h"
#include "screens/common/PetSprite.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"

namespace Quillmoor {
namespace {

using Tile = JingLingTouXiangPanel;

void bindSprite(Module& qm) {
    qm.add<PetSprite, AnimationSprite>("PetSprite")
        .function("createWithModel", &PetSprite::createWithModel)
        .function("createWithRace", &PetSprite::createWithRace)
        .function("createWithSimpleRace", &PetSprite::createWithSimpleRace)
        .method("initWithModel", &PetSprite::initWithModel)
        .method("initWithRace", &PetSprite::initWithRace)
        .method("initWithSimpleRace", &PetSprite::initWithSimpleRace)
        .function("getPlist", &PetSprite::getPlist)
        .function("getFrameKeyFormat", &PetSprite::getFrameKeyFormat)
        .method("clone", &PetSprite::clone)
        .method("isFront", &PetSprite::isFront)
        .method("model", &PetSprite::model)
        .method("race", &PetSprite::race)
        .method("actionOfAnimationType", &PetSprite::actionOfAnimationType, 1)
        .method("actionOfStartIdle", &PetSprite::actionOfStartIdle)
        .method("actionOfStopIdle", &PetSprite::actionOfStopIdle)
        .method("startIdleAnimation", &PetSprite::startIdleAnimation)
        .method("stopIdleAnimation", &PetSprite::stopIdleAnimation)
        .method("playAnimationWithEaseForever", &PetSprite::playAnimationWithEaseForever)
        .method("getSkeletonPosition", &PetSprite::getSkeletonPosition)
        .method("setShadowVisible", &PetSprite::setShadowVisible)
        .method("enableTouch", &PetSprite::enableTouch);
}

void bindEffect(Module& qm) {
    qm.add<PetFootAndBodyEffect, UIWidget>("PetFootAndBodyEffect")
        .creatable()
        .method("init", &PetFootAndBodyEffect::init)
        .method("showEffect", &PetFootAndBodyEffect::showEffect);
}

template <class T>
void addLineupAccessors(Script::Class<T> type) {
    type.property("positionType", &T::positionType, &T::set_positionType)
        .property("sourceType", &T::sourceType, &T::set_sourceType);
}

void bindTileParts(Script::Class<Tile>& tile) {
    addPart<&Tile::Parts::imageTuBiao>(tile, "imageTuBiao");
    addPart<&Tile::Parts::panelTuBiao>(tile, "panelTuBiao");
    addPart<&Tile::Parts::imageBeiJing>(tile, "imageBeiJing");
    addPart<&Tile::Parts::imageXiBie>(tile, "imageXiBie");
    addPart<&Tile::Parts::imageWaiKuang>(tile, "imageWaiKuang");
    addPart<&Tile::Parts::imageDengJiDi>(tile, "imageDengJiDi");
    addPart<&Tile::Parts::imageXueTiaoBeiJing>(tile, "imageXueTiaoBeiJing");
    addPart<&Tile::Parts::imageXueTiao>(tile, "imageXueTiao");
    addPart<&Tile::Parts::labelDengJi>(tile, "labelDengJi");
    addPart<&Tile::Parts::labelShuLiang>(tile, "labelShuLiang");
    addPart<&Tile::Parts::imageMask>(tile, "imageMask");
    addPart<&Tile::Parts::imageSiWang>(tile, "imageSiWang");
    addPart<&Tile::Parts::imageYiShangZhen>(tile, "imageYiShangZhen");
    addPart<&Tile::Parts::imageShouKuangZhong>(tile, "imageShouKuangZhong");
    addPart<&Tile::Parts::imageXuanZe>(tile, "imageXuanZe");
    addPart<&Tile::Parts::imageNew>(tile, "imageNew");
    addPart<&Tile::Parts::imageRedPoint>(tile, "imageRedPoint");
    addPart<&Tile::Parts::imageHighligthed>(tile, "imageHighligthed");
    addPart<&Tile::Parts::textXingJi>(tile, "textXingJi");
}

void bindTile(Module& qm) {
    Script::Class<Tile> tile = qm.add<Tile, BasicTuBiaoNode>("JingLingTouXiangPanel");
    tile.creatable<Tile::Type>()
        .method("init", overload<Tile::Type>(&Tile::init))
        .method("updateWithData", overload<PetModel*>(&Tile::updateWithData))
        .method("updateWithData", overload<RaceModel*>(&Tile::updateWithData))
        .method("updateWithData", overload<RaceModel*, int, int>(&Tile::updateWithData))
        .method("updateWithData", overload<BaseReward*>(&Tile::updateWithData))
        .method("updateWithData", overload<const std::string&>(&Tile::updateWithData))
        .method("setCount", overload<const std::string&>(&Tile::setCount))
        .method("setCount", overload<int, int>(&Tile::setCount))
        .method("initAsSprite", &Tile::initAsSprite)
        .method("isFragment", &Tile::isFragment)
        .method("setTuBiao", &Tile::setTuBiao)
        .method("setWaiKuang", &Tile::setWaiKuang)
        .method("setBeiJing", &Tile::setBeiJing)
        .method("setXiBie", &Tile::setXiBie)
        .method("setJieShu", &Tile::setJieShu)
        .method("setLevel", &Tile::setLevel)
        .method("setHpPercent", &Tile::setHpPercent)
        .method("setBloodVisible", &Tile::setBloodVisible)
        .method("setBloodPosition", &Tile::setBloodPosition)
        .method("setSelected", &Tile::setSelected)
        .method("setDead", &Tile::setDead)
        .method("setFight", &Tile::setFight)
        .method("setGuardMine", &Tile::setGuardMine)
        .method("setNew", &Tile::setNew)
        .method("setRedPointVisible", &Tile::setRedPointVisible)
        .method("setGrey", &Tile::setGrey)
        .property("pet", &Tile::pet, &Tile::set_pet)
        .property("race", &Tile::race, &Tile::set_race)
        .property("petChip", &Tile::petChip, &Tile::set_petChip)
        .property("petSprite", &Tile::petSprite, &Tile::set_petSprite)
        .property("orderInList", &Tile::orderInList, &Tile::set_orderInList)
        .property("isSelected", &Tile::isSelected, &Tile::set_isSelected)
        .method("iconPath", &Tile::iconPath)
        .method("quality", &Tile::quality)
        .method("faction", &Tile::faction);
    bindTileParts(tile);
    addLineupAccessors(tile);
}

}  // namespace

void bindPetViews(Module& qm) {
    bindSprite(qm);
    bindEffect(qm);
    bindTile(qm);
    addLineupAccessors(qm.add<LineupBasicPanel>("LineupBasicPanel"));
}

}  // namespace Quillmoor
