#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;
class EquipmentForge;
class EquipmentStarModel;
class EquipmentTemplateModel;
class NetworkResponse;
class PetModel;
class PropertyModel;

/// A piece of equipment. It is worn by a position of the lineup, not by a pet. Replies re-read it in place.
class EquipmentModel : public Record<EquipmentModel> {
public:
    /// False, with the piece untouched, when its template has no row.
    bool initWithJson(const Json::Value& value) override;

    const std::string& templateId() const { return templateId_; }
    /// Never null in a piece that was read.
    EquipmentTemplateModel* equipment() const { return equipment_; }
    void set_equipment(EquipmentTemplateModel* equipment);
    const std::string& petId() const { return petId_; }
    int level() const { return level_; }
    int stair() const { return stair_; }
    /// 1 to 6, or 0 when it is not worn.
    int position() const { return position_; }
    void set_position(int position) { position_ = position; }
    /// With the refined stats.
    PropertyModel* property() const { return property_; }
    /// The refined stats; may be null.
    PropertyModel* xiLianProperty() const { return xiLianProperty_; }
    /// The result of a refining that has not been kept yet; may be null.
    PropertyModel* tempXiLian() const { return tempXiLian_; }
    void setTempXiLian(PropertyModel* block);
    /// The plain amounts among the rebuilt bonuses.
    PropertyModel* rebuildProperty() const { return rebuildProperty_; }
    /// Two lists in step.
    const std::vector<int>& rebuildId() const { return rebuildId_; }
    const std::vector<int>& rebuildValue() const { return rebuildValue_; }
    const std::vector<int>& diamond() const { return diamond_; }
    /// The price of the next stair; may be null.
    EquipmentStarModel* equipmentStar() const { return equipmentStar_; }

    static int maxEquipmentLevel() { return 100; }

    // Previews, which the server knows nothing of.
    static EquipmentModel* createWithTemplate(const std::string& templateId, int stair, int level);
    /// Null at the last level.
    EquipmentModel* createNextLevelEquipment() const;
    /// Also beyond the last stair.
    EquipmentModel* createNextStairEquipment() const;

    /// The stats that the server would give such a piece; null without a template.
    PropertyModel* calcProperty() const;
    PropertyModel* getAbsoluteRebuildProperty() const { return sumRebuilds(Bonus::Absolute); }
    PropertyModel* getPercentageRebuildProperty() const { return sumRebuilds(Bonus::Percentage); }
    int getFightPower() const;

    int getUpgradeCost() const;
    bool canUpgrade() const;
    bool isMaxStair() const;
    bool canAdvance() const;
    ConditionList* getAdvanceCondition() const;
    /// Whether a better piece of its type lies unworn.
    bool canChange() const;
    /// The pet that stands at its position.
    PetModel* armedTo() const;
    EquipmentForge* getForgeModel() const;

    // Requests (EquipmentRequests.cpp). What the callback gets first is null when the request failed.
    using Callback = std::function<void(EquipmentModel* piece, int code, const std::string& message)>;
    void upgrade(Callback done) { operation(std::move(done), "equipment/upgrade"); }
    void advance(Callback done) { operation(std::move(done), "equipment/advance"); }
    void evolution(Callback done) { operation(std::move(done), "equipment/evolution"); }
    /// As far as the gold reaches. In place of the code, a success reports the reply's "gold".
    void quickUpgrade(Callback done);
    /// Refines. The stats change only with `saveTrain`.
    void train(const std::string& type, std::function<void(PropertyModel* result, const std::string& message)> done);
    void saveTrain(std::function<void(EquipmentModel* piece, const std::string& message)> done);

private:
    enum class Bonus { Absolute = 1, Percentage = 2 };

    void readStats(JsonView record);
    void readRebuilds(JsonView pairs);
    PropertyModel* sumRebuilds(Bonus kind) const;
    EquipmentModel* previewAt(int level, int stair) const;
    void operation(Callback done, const std::string& path);
    /// `done` gets null when the reply has no piece that can be read.
    void requestUpdate(const std::string& path, std::function<void(EquipmentModel*, const NetworkResponse&)> done);

    std::string templateId_;
    Retained<EquipmentTemplateModel> equipment_;
    std::string petId_;
    int level_ = 0;
    int stair_ = 0;
    int position_ = 0;
    Retained<PropertyModel> property_;
    Retained<PropertyModel> xiLianProperty_;
    Retained<PropertyModel> tempXiLian_;
    Retained<PropertyModel> rebuildProperty_;
    std::vector<int> rebuildId_;
    std::vector<int> rebuildValue_;
    std::vector<int> diamond_;
    Retained<EquipmentStarModel> equipmentStar_;
};

}  // namespace Quillmoor
