/*
 * Keeps the player's stacks in a map by id, with running counters for composable chip stacks and
 * held skill books. A downloaded list replaces both; later changes come through addItem and
 * subItem, which use insert for a new stack and change for an existing one. Those two adjust the
 * counters together with the stack, so altering a held ItemModel's count directly would leave the
 * counters behind. Composing asks the server first and touches the bag only when the reply brings
 * a book or pet.
 */
#include "game/player/items/ItemManager.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/items/ToolModel.h"
#include "game/player/rewards/ItemReward.h"
#include "game/player/rewards/RewardList.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

using Utils::String::toInt;

// The sum is formed in 64 bits so it cannot overflow, and stops at 0: a counter of 2 with a
// difference of -5 becomes 0.
void addTo(int& counter, int difference) {
    counter = std::max(saturated(std::int64_t{counter} + difference), 0);
}

// A pet chip takes its race's faction and a skill chip its own; anything else gives 0, so
// equipment chips tie on this sort key.
int factionOfChip(const ItemBase& chip) {
    if (const auto* pet = dynamic_cast<const PetChipModel*>(&chip); pet && pet->race()) return pet->race()->faction();
    const auto* skill = dynamic_cast<const SkillChipModel*>(&chip);
    return skill && skill->factionModel() ? toInt(skill->factionModel()->id()) : 0;
}

// Looks at the first reward only; an empty list or a first reward that is no item gives null.
SkillBookModel* rewardedBook(JsonView rewards) {
    const auto& list = RewardList::createWithJson(rewards)->rewards();
    const auto* item = list.empty() ? nullptr : dynamic_cast<ItemReward*>(list.front().get());
    return item ? findRow<SkillBookModel>(item->itemId()) : nullptr;
}

}  // namespace

void ItemManager::downloadItemList(std::function<void(const std::string& message)> done) {
    NetworkManager::getInstance()->get("item/all", {}, [this, done = std::move(done)](NetworkResponse* reply) {
        if (reply->code() == Network::Code::kSuccess && !reply->data().isNull()) {
            clearData();
            initItemListWithJson(reply->data()["item"]);
            // Set last because clearData resets it.
            isReady_ = true;
        }
        if (done) done(reply->message());
    });
}

void ItemManager::initItemListWithJson(const Json::Value& counts) {
    for (const auto& [id, count] : JsonView{counts}.members()) {
        if (ItemModel* item = ItemModel::createWithParams(id, count.integer())) {
            insert(*item);
        } else {
            logLine("Error: 物品不存在, id = %s", id);
        }
    }
}

void ItemManager::clearData() {
    items_.clear();
    skillBookCount_.clear();
    canCompositePetChipCount_ = canCompositeSkillChipCount_ = canCompositeEquipmentChipCount_ = 0;
    passiveSkillBookCount_ = 0;
    isReady_ = false;
}

void ItemManager::addItem(const std::string& id, int count) {
    // A held stack is changed in place, so the test for mission tools applies only when a new
    // stack would be made.
    if (ItemModel* held = getItemById(id)) return change(*held, count);
    ItemModel* item = ItemModel::createWithParams(id, count);
    const auto* tool = item ? dynamic_cast<ToolModel*>(item->itemTemplate()) : nullptr;
    if (item && !(tool && tool->isMissionItem())) insert(*item);
}

void ItemManager::subItem(const std::string& id, int count) {
    // Held, since the id may be the item's own.
    const Retained<ItemModel> item = getItemById(id);
    if (!item) return;
    change(*item, saturated(-std::int64_t{count}));
    logLine("delete %d items. itemid = %s", count, id);
    if (item->count() == 0) items_.erase(id);
}

// Expects an id without a stack: the counters only gain here, and a replaced stack's share would
// stay in them.
void ItemManager::insert(ItemModel& item) {
    items_[item.id()] = &item;
    addCanCompositeCount(item, item.canComposite() ? 1 : 0);
    updateSkillBookCountEachFaction(item, item.count());
}

void ItemManager::change(ItemModel& item, int difference) {
    const int oldCount = item.count();
    const bool wasComposable = item.canComposite();
    item.addItemCount(difference);
    // Counts stacks, not wholes. If 10 make a whole, going from 8 to 12 adds 1, from 12 to 35 adds
    // nothing, and from 35 to 9 takes 1 away.
    if (item.canComposite() != wasComposable) addCanCompositeCount(item, wasComposable ? -1 : 1);
    // Passes on what really changed, not what was asked: taking 5 from a stack of 3 gives -3.
    updateSkillBookCountEachFaction(item, item.count() - oldCount);
}

void ItemManager::addCanCompositeCount(const ItemModel& item, int difference) {
    if (item.itemType() == ItemType::PetChip) addTo(canCompositePetChipCount_, difference);
    if (item.itemType() == ItemType::SkillChip) addTo(canCompositeSkillChipCount_, difference);
    if (item.itemType() == ItemType::EquipmentChip) addTo(canCompositeEquipmentChipCount_, difference);
}

// Counts single books rather than stacks; a passive book counts both for its faction and in the
// passive total.
void ItemManager::updateSkillBookCountEachFaction(const ItemModel& item, int difference) {
    const auto* book = dynamic_cast<SkillBookModel*>(item.itemTemplate());
    if (!book) return;
    addTo(skillBookCount_[book->faction()], difference);
    if (book->isPassiveSkillBook()) addTo(passiveSkillBookCount_, difference);
}

int ItemManager::skillBookCount(const std::string& faction) const {
    const auto found = skillBookCount_.find(faction);
    return found != skillBookCount_.end() ? found->second : 0;
}

ItemModel* ItemManager::getItemById(const std::string& id) const {
    const auto found = items_.find(id);
    return found != items_.end() ? found->second.get() : nullptr;
}

int ItemManager::getItemCount(const std::string& id) const {
    const ItemModel* item = getItemById(id);
    return item ? item->count() : 0;
}

// An id without a stack fails even for a count of 0.
bool ItemManager::checkItemCount(const std::string& id, int count) const {
    const ItemModel* item = getItemById(id);
    return item && item->count() >= count;
}

RetainedVector<ItemModel> ItemManager::getItemsByType(ItemType type) const {
    RetainedVector<ItemModel> items;
    for (const auto& [id, item] : items_) {
        if (item->itemType() == type) items.push_back(item);
    }
    return items;
}

ObjectVector* ItemManager::getItemsObjectVectorByType(ItemType type) const {
    return ObjectVector::create(getItemsByType(type));
}

RetainedVector<ItemModel> ItemManager::sortedChips(ItemType type) const {
    RetainedVector<ItemModel> chips = getItemsByType(type);
    // Keys are negated where the larger value goes first. With 10 to a whole, 15 chips give 1.5
    // and come before 5 chips at 0.5. Ties fall to higher quality, then lower faction, then lower
    // numeric id. The amount is raised to at least 1 to avoid dividing by zero.
    std::ranges::sort(chips, {}, [](const ItemModel* item) {
        const ItemBase& chip = *item->itemTemplate();
        const double completeness = static_cast<double>(item->count()) / std::max(chip.composeAmount().value_or(1), 1);
        return std::tuple{-completeness, -std::int64_t{chip.quality()}, factionOfChip(chip), toInt(chip.id())};
    });
    return chips;
}

ObjectVector* ItemManager::getSkillBookForDecomposition() const {
    RetainedVector<ItemModel> books = getItemsByType(ItemType::SkillBook);
    std::ranges::sort(books, {}, [](const ItemModel* item) {
        // The reference cast relies on ItemModel giving every stack of this type a SkillBookModel
        // template; a mismatch would throw.
        const auto& book = dynamic_cast<const SkillBookModel&>(*item->itemTemplate());
        return std::tuple{book.quality(), book.faction(), toInt(book.id())};
    });
    return ObjectVector::create(books);
}

void ItemManager::compositeSkillChip(
    const std::string& chipId, std::function<void(SkillBookModel* book, int code, const std::string& message)> done) {
    const auto onReply = [this, chipId, done = std::move(done)](NetworkResponse* reply) {
        // The reply may arrive after the player has signed out, when there is no bag to update.
        if (!currentUser()) return;
        const JsonView rewards = reply->data()["reward"];
        SkillBookModel* book = rewardedBook(rewards);
        if (book) {
            // The chips for one book are taken locally only once the reply names a book with a
            // known row.
            if (const SkillChipModel* chip = findRow<SkillChipModel>(chipId)) subItem(chipId, chip->amount());
            addItem(book->id(), 1);
        }
        // A reply without a reward reports kIncomplete, whatever its own code says.
        if (done) done(book, rewards.isNull() ? Network::Code::kIncomplete : reply->code(), reply->message());
    };
    NetworkManager::getInstance()->get("item/mergeskillbook", {{"id", chipId}}, onReply);
}

void ItemManager::compositePetChip(const std::string& chipId,
                                   std::function<void(PetModel* pet, const std::string& message)> done) {
    // Retained and captured by the callback, so the row is still there when the reply arrives.
    const Retained<PetChipModel> chip = findRow<PetChipModel>(chipId);
    if (!chip) return;
    const auto onReply = [this, chip, done = std::move(done)](NetworkResponse* reply) {
        PetBagModel* bag = currentPetBag();
        if (!bag) return;
        PetModel* pet = nullptr;
        if (const JsonView record = reply->data()["pet"]; !record.isNull()) {
            pet = PetModel::createWithJson(record);
            // Leaves before any chips are taken, so an unreadable pet changes nothing in the bag.
            if (!pet) return;
            subItem(chip->id(), chip->amount());
            bag->addPet(pet);
        }
        if (done) done(pet, reply->message());
    };
    NetworkManager::getInstance()->get("pet/merge", {{"id", chipId}, {"pid", chip->petId()}}, onReply);
}

}  // namespace Quillmoor
