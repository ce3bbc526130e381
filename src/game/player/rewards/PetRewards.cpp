/*
 * Implements two rewards about pets: a new pet of a species, which goes into the current bag, and
 * an amount added to one property of the pet passed as the target. The first draws its tile from
 * the species table; the second has only a small picture, chosen by its property.
 */
#include "game/player/rewards/PetRewards.h"

#include "core/tables/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "game/Tiles.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {
namespace {

constexpr int kPetDetailType = 601;
// In 64 bits, so that adding a large property number cannot overflow before saturated narrows the
// sum; property 3 gives 703.
constexpr std::int64_t kPropertyDetailTypes = 700;

}  // namespace

bool PetReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::Pet, value)) return false;
    const JsonView entry{value};
    raceId_ = entry[1].decimal();
    // Only the five-element reply brings a pet; the three-element form leaves direct_ at 0 and
    // pet_ null.
    if (entry.size() == 5) {
        direct_ = entry[3].integer();
        pet_ = PetModel::createWithJson(entry[4]);
        if (pet_) pet_->set_isNew(true);
    }
    setDetail(kPetDetailType);
    const PetBagModel* bag = currentPetBag();
    // The second number is how many pets of this species the bag holds at the moment of reading,
    // or 0 while there is no bag.
    setCounts(entry[2].integer(), bag ? static_cast<int>(bag->getPetsByRaceId(raceId_).size()) : 0);
    if (const RaceModel* race = findRow<RaceModel>(raceId_))
        setLook({race->quality(), race->iconPath(), race->chineseName()});
    return true;
}

void PetReward::recieveReward(Object* /*target*/) {
    if (PetBagModel* bag = currentPetBag(); bag && direct_ == 0) bag->addPet(pet_);
}

Node* PetReward::getIconNode(RewardIconType type) {
    // Drawn from the species row and not from pet_, so an entry without a pet record has the same
    // tile.
    RaceModel* race = findRow<RaceModel>(raceId_);
    Node* tile = orEmpty(race ? Tiles::get().race(JingLingTouXiangType::WithFaction, race) : nullptr);
    return type == RewardIconType::Small ? scaledTile(tile, kSmallScale) : tile;
}

Node* PetReward::getSmallIconNode() {
    return getIconNode(RewardIconType::Small);
}

bool PetPropertyReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::PetProperty, value)) return false;
    const JsonView entry{value};
    faction_ = entry[1].integer();
    propertyField_ = PropertyField{entry[2].integer()};
    setDetail(saturated(kPropertyDetailTypes + entry[2].integer()));
    setCounts(entry[3].integer());
    // Only the name is set; the picture is looked up by property in getSmallIconNode.
    setLook({.chineseName = PropertyModel::getName(propertyField_)});
    return true;
}

void PetPropertyReward::recieveReward(Object* target) {
    // Null or an object that is not a pet makes this do nothing, so a list received without a
    // target passes over this reward.
    auto* pet = dynamic_cast<PetModel*>(target);
    if (!pet) return;
    pet->addProperty(propertyField_, count());
    logLine("Recieve Pet Property reward: property = %s, count = %d", chineseName(), count());
}

Node* PetPropertyReward::getIconNode() {
    logLine("Warning: 属性没有大图标");
    return Node::create();
}

Node* PetPropertyReward::getIconNode(RewardIconType type) {
    // Other types get an empty node, without the warning that the overload with no argument logs.
    return type == RewardIconType::Small ? getSmallIconNode() : Node::create();
}

Node* PetPropertyReward::getSmallIconNode() {
    return ImageView::create(PropertyModel::getIcon(propertyField_));
}

}  // namespace Quillmoor
