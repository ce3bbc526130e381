#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// How far one stat of a pet has been trained, read from [level, exp, value].
class PetTrainStatModel : public Record<PetTrainStatModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    int level() const { return level_; }
    void set_level(int level) { level_ = level; }
    int exp() const { return exp_; }
    void set_exp(int exp) { exp_ = exp; }
    /// What the training adds to the stat.
    int value() const { return value_; }
    void set_value(int value) { value_ = value; }

private:
    int level_ = 0;
    int exp_ = 0;
    int value_ = 0;
};

}  // namespace Quillmoor
