#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ConditionList;

/// One star-up of the species of one quality: what it costs, and how the stats are scaled after it.
class PetAdvanceModel : public Record<PetAdvanceModel> {
public:
    static std::string getModelCacheFileName() { return "petgrow"; }

    /// The step that a pet with this many stars takes next; null when the table lacks it.
    static PetAdvanceModel* findStepFrom(int stair, int quality);

    bool initWithJson(const Json::Value& value) override;
    /// A copy with condition lists of its own, which can be bound to one pet.
    PetAdvanceModel* clone() const { return createWithJson(row_); }

    int star() const { return star_; }
    int quality() const { return quality_; }
    double growthFactor() const { return growthFactor_; }
    // Either list is null when the row has none.
    ConditionList* conditionCost() const { return conditionCost_; }
    ConditionList* conditionPetCost() const { return conditionPetCost_; }
    // Scripts ask for these; the table has neither.
    std::string icon() const { return {}; }
    std::string des() const { return {}; }

private:
    Json::Value row_;
    int star_ = 0;
    int quality_ = 0;
    double growthFactor_ = 1;
    Retained<ConditionList> conditionCost_;
    Retained<ConditionList> conditionPetCost_;
};

}  // namespace Quillmoor
