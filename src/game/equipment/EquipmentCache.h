#pragma once

#include <set>
#include "core/Engine.h"

namespace Quillmoor {

class EquipmentModel;
class EquipmentRebuildModel;
class EquipmentSuitModel;

/// The player's equipment.
class EquipmentCache : public Object, public Singleton<EquipmentCache> {
public:
    using Pieces = RetainedVector<EquipmentModel>;
    using Arsenal = RetainedMap<std::string, EquipmentModel>;

    /// It has been downloaded.
    bool isReady() const { return isReady_; }
    void set_isReady(bool isReady) { isReady_ = isReady; }
    const Arsenal& arsenal() const { return arsenal_; }
    /// Never emptied: each upload names every piece that was moved in this run.
    const std::set<std::string>& positionChangedIds() const { return positionChangedIds_; }

    /// Replaces everything by the member "equipments". False, with nothing changed, when that is missing.
    bool initWithJson(const Json::Value& data);
    /// Null and a piece without a template are ignored.
    void addEquipment(EquipmentModel* piece);
    void removeEquipment(const std::string& id) { arsenal_.erase(id); }
    void clearData();

    // These move pieces on the device only.
    void setPosition(EquipmentModel* piece, int position);
    void removeFromPosition(EquipmentModel* piece) { setPosition(piece, 0); }
    void exchangePosition(EquipmentModel* first, EquipmentModel* second);
    /// Position 0 is no position: what is moved there is taken off, and nothing is put on.
    void exchangeAllAtPostion(int first, int second);

    EquipmentModel* getById(const std::string& id) const;
    Pieces getAllEquipments() const;
    Pieces getEquipmentsByTemplateId(const std::string& templateId) const;
    /// By type. Nothing is worn at position 0.
    Pieces getByPosition(int position) const;
    EquipmentModel* getByPositionAndType(int position, int type) const;
    /// When sorted, the unworn come first, and of those the best.
    Pieces getEquipmentsByType(int type, bool sorted) const;
    /// The unworn, the cheapest first.
    Pieces getEquipmentsForDecomposition() const;

    /// Whether a piece of that type and of a higher quality lies unworn.
    bool canChange(int type, int quality) const;
    /// Whether an unworn piece would improve that position.
    bool canChangeAt(int position) const;
    /// The same for any position at which a pet stands.
    bool canChange() const;

    // Of the pieces that a pet wears at that position, or with -1 at any.
    int canUpgradeCount(int position) const;
    int canAdvanceCount(int position) const;

    /// A preview of the plainest piece of that type.
    EquipmentModel* defaultEquipmentAtPosition(int type) const;
    RetainedVector<EquipmentRebuildModel> getAllRebuildPropery() const;
    /// Another player's pieces, from the text of an array; they are not kept.
    Pieces initFirendEquipmentWithString(const std::string& text) const;
    EquipmentSuitModel* getEquipmentSuit(EquipmentModel* piece) const;

    /// A refused request leaves the equipment as it is.
    void downloadEquipments(std::function<void(bool succeeded, const std::string& message)> done);
    void buyEquipment(int type, int position,
                      std::function<void(EquipmentModel* piece, const std::string& message)> done);
    void uploadEquipmentPositionInfo(
        std::function<void(const Arsenal& arsenal, int code, const std::string& message)> done);

private:
    template <class Filter>
    Pieces select(Filter accepts) const;
    int countWorn(int position, bool (EquipmentModel::*test)() const) const;

    Arsenal arsenal_;
    std::set<std::string> positionChangedIds_;

    bool isReady_ = false;
};

}  // namespace Quillmoor
