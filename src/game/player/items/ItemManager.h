#pragma once

#include <map>
#include "game/player/items/ItemModel.h"

namespace Quillmoor {

class ObjectVector;
class PetModel;
class SkillBookModel;

/// The player's items, with the running counts that the red dots read.
class ItemManager : public Singleton<ItemManager> {
public:
    /// The list has been downloaded.
    bool isReady() const { return isReady_; }
    void set_isReady(bool isReady) { isReady_ = isReady; }

    // The stacks of which there are enough to make a whole.
    int canCompositePetChipCount() const { return canCompositePetChipCount_; }
    void set_canCompositePetChipCount(int count) { canCompositePetChipCount_ = count; }
    int canCompositeSkillChipCount() const { return canCompositeSkillChipCount_; }
    void set_canCompositeSkillChipCount(int count) { canCompositeSkillChipCount_ = count; }
    int canCompositeEquipmentChipCount() const { return canCompositeEquipmentChipCount_; }
    void set_canCompositeEquipmentChipCount(int count) { canCompositeEquipmentChipCount_ = count; }

    int passiveSkillBookCount() const { return passiveSkillBookCount_; }
    void set_passiveSkillBookCount(int count) { passiveSkillBookCount_ = count; }
    /// The books of that faction that the player holds.
    int skillBookCount(const std::string& faction) const;

    /// A refused request leaves the items as they are.
    void downloadItemList(std::function<void(const std::string& message)> done);
    /// Adds the stacks of an object of counts by id.
    void initItemListWithJson(const Json::Value& counts);
    void clearData();

    /// A tool of a mission, and an id without a template, are ignored.
    void addItem(const std::string& id, int count);
    /// Takes no more than there is; an empty stack leaves the bag.
    void subItem(const std::string& id, int count);

    ItemModel* getItemById(const std::string& id) const;
    int getItemCount(const std::string& id) const;
    bool checkItemCount(const std::string& id, int count) const;
    RetainedVector<ItemModel> getItemsByType(ItemType type) const;
    ObjectVector* getItemsObjectVectorByType(ItemType type) const;

    // The nearest to a whole come first.
    RetainedVector<ItemModel> getSortedPetChipList() const { return sortedChips(ItemType::PetChip); }
    RetainedVector<ItemModel> getSortedSkillChipList() const { return sortedChips(ItemType::SkillChip); }
    RetainedVector<ItemModel> getSortedEquipmentChipList() const { return sortedChips(ItemType::EquipmentChip); }
    /// The cheapest first.
    ObjectVector* getSkillBookForDecomposition() const;

    // The book or pet is null when the request failed. There is no call at all once the player has signed out, nor for
    // a pet that cannot be read or a pet chip without a row.
    void compositeSkillChip(const std::string& chipId,
                            std::function<void(SkillBookModel* book, int code, const std::string& message)> done);
    void compositePetChip(const std::string& chipId,
                          std::function<void(PetModel* pet, const std::string& message)> done);

private:
    void insert(ItemModel& item);
    void change(ItemModel& item, int difference);
    void addCanCompositeCount(const ItemModel& item, int difference);
    void updateSkillBookCountEachFaction(const ItemModel& item, int difference);
    RetainedVector<ItemModel> sortedChips(ItemType type) const;

    std::map<std::string, Retained<ItemModel>> items_;
    std::map<std::string, int> skillBookCount_;

    bool isReady_ = false;
    int canCompositePetChipCount_ = 0;
    int canCompositeSkillChipCount_ = 0;
    int canCompositeEquipmentChipCount_ = 0;
    int passiveSkillBookCount_ = 0;
};

}  // namespace Quillmoor
