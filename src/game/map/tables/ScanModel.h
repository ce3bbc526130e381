#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// A scan rule: what a scan of its type looks for, and the weights that the scripts give it.
class ScanModel : public Record<ScanModel> {
public:
    static std::string getModelCacheFileName() { return "scan"; }

    /// What the rule finds.
    enum class Kind { Pet = 1, Nest = 6 };

    bool initWithJson(const Json::Value& value) override;

    int type() const { return type_; }
    /// The id of an `AppearModel` for pets, of a `NestPOIDataModel` for nests.
    int pid() const { return pid_; }
    const std::string& des() const { return des_; }
    /// The id of a `POITypeModel`.
    const std::string& poiType() const { return poiType_; }
    int lock() const { return lock_; }
    double init() const { return init_; }
    // The table fills neither.
    int time() const { return 0; }
    int weather() const { return 0; }
    int original() const { return original_; }
    int inte() const { return inte_; }
    int local() const { return local_; }
    int corona() const { return corona_; }
    int appear() const { return appear_; }

    /// The stamp of the appearance's speciality: the type of place or the province; empty for none.
    std::string specialityTypeName() const;
    /// A pet's tile with its stamp, or a nest's map icon; null for any other type and for a missing row.
    Node* getIconNode() const;

private:
    Node* petIconNode() const;
    Node* nestIconNode() const;

    int type_ = 0;
    int pid_ = 0;
    std::string des_;
    std::string poiType_;
    int lock_ = 0;
    double init_ = 0;
    int original_ = 0;
    int inte_ = 0;
    int local_ = 0;
    int corona_ = 0;
    int appear_ = 0;
};

/// The hint that a hunt gives for a band of scores.
class ScanTipModel : public Record<ScanTipModel> {
public:
    static std::string getModelCacheFileName() { return "scantips"; }

    bool initWithJson(const Json::Value& value) override;
    /// The first row, in the table's order, whose range holds the score: from its least, up to but not its most.
    /// Null when none does.
    static ScanTipModel* findByScore(int score);

    int minScore() const { return minScore_; }
    int maxScore() const { return maxScore_; }
    const std::string& description() const { return description_; }

private:
    int minScore_ = 0;
    int maxScore_ = 0;
    std::string description_;
};

}  // namespace Quillmoor
