/*
 * Reads a nest place and makes the tiles its panel shows. Pet tiles are built once, during the
 * read, and depend on the nest's table row for the faction. Reward tiles are built on request from
 * the reward row that matches both the kind of nest and the floor.
 */
#include "game/map/poi/NestPOIModel.h"

#include <algorithm>

#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "game/Tiles.h"
#include "game/map/places/NestTables.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/items/ItemModel.h"

namespace Quillmoor {
namespace {

/// The hp percent of a pet that still stands; nothing for one that has fallen.
std::optional<int> hpPercentOf(JsonView pet) {
    // Widened to 64 bits because the multiplication by 100 below could overflow an int, as with
    // 30000000.
    const std::int64_t current = pet["currentHp"].integer();
    if (current <= 0) return std::nullopt;
    // The server may send an hp of 0.
    const std::int64_t hp = std::max(pet["hp"].integer(1), 1);
    // Rounds down: 45 of 60 gives 75, and 1 of 300 gives 0, which still differs from the empty
    // result of a fallen pet.
    return static_cast<int>(current * 100 / hp);
}

}  // namespace

bool NestPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::Nest);
    const JsonView place{value};
    floor_ = place["floor"].integer(1);
    nextFightTime_ = place["cd"].integer();
    userName_ = place["uname"].text();
    data_ = findRow<NestPOIDataModel>(place["nid"].decimal());
    isComplete_ = place["end"].boolean();
    isAttacked_ = place["isBattled"].boolean();
    // Must follow the lookup of data_, which supplies the faction for the tiles.
    readPetHeads(place["pets"][1]);
    cdBuyNumber_ = place["alivenum"].integer();
    return true;
}

void NestPOIModel::readPetHeads(JsonView pets) {
    petHeads_ = ObjectVector::create();
    if (!pets.isArray()) return;
    const std::optional<int> faction = data_ ? std::optional{data_->faction()} : std::nullopt;
    for (const JsonView pet : pets) {
        RaceModel* race = findRow<RaceModel>(pet["pid"].text());
        // A pet whose race has no row gets no tile, so there can be fewer tiles than pets.
        if (race) petHeads_->push(Tiles::get().guard(race, faction, hpPercentOf(pet)));
    }
}

ObjectVector* NestPOIModel::items() {
    // Dropped first, so an early return does not leave the tiles of an earlier call behind.
    items_ = nullptr;
    if (!data_) return nullptr;
    const std::string nestId = data_->id();
    const auto isOfFloor = [&](const NestRewardModel& row) { return row.nestId() == nestId && row.level() == floor_; };
    ObjectVector* rows = DataManager::getInstance()->getByFilter<NestRewardModel>(isOfFloor);
    // Just the first matching row counts.
    const NestRewardModel* reward = rows->objectAt<NestRewardModel>(0);
    if (!reward) return nullptr;
    items_ = ObjectVector::create();
    for (const std::string& itemId : reward->items()) {
        const ItemModel* item = ItemModel::createWithParams(itemId, 0);
        Node* tile = item ? item->getIconNode() : nullptr;
        if (!tile) continue;
        Tiles::get().hideCount(tile);
        items_->push(tile);
    }
    return items_;
}

}  // namespace Quillmoor
