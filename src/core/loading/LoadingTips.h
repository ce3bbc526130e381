#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ObjectVector;

/// A tip that the large loading view shows.
class LoadingTipModel : public Record<LoadingTipModel> {
public:
    static std::string getModelCacheFileName() { return "loading"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& message() const { return message_; }
    /// The player level from which the tip is of use.
    int level() const { return level_; }

private:
    std::string message_;
    int level_ = 0;
};

/// Picks the picture and the tip of the large loading view.
class LoadingTipManager : public Singleton<LoadingTipManager> {
public:
    std::string getRandomImage() const;
    /// Empty when there are no tips.
    std::string getRandomTip() const;
    /// The tips of that level and below.
    ObjectVector* getModelsByLevel(int level) const;
};

}  // namespace Quillmoor
