#pragma once

#include "core/containers/ObjectVector.h"
#include "game/map/poi/BasicPOIModel.h"

namespace Quillmoor {

class NestPOIDataModel;

/// A nest: floors of pets to fight, held by a player.
class NestPOIModel : public Record<NestPOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    int floor() const { return floor_; }
    /// Server time, in seconds.
    int nextFightTime() const { return nextFightTime_; }
    void set_nextFightTime(int time) { nextFightTime_ = time; }
    /// The holder.
    const std::string& userName() const { return userName_; }
    /// The kind of nest; null when the table lacks it.
    NestPOIDataModel* data() const { return data_; }
    bool isComplete() const { return isComplete_; }
    int cdBuyNumber() const { return cdBuyNumber_; }
    void set_cdBuyNumber(int number) { cdBuyNumber_ = number; }
    bool isAttacked() const { return isAttacked_; }
    void set_isAttacked(bool attacked) { isAttacked_ = attacked; }
    /// The tiles of the pets of the floor, the fallen greyed.
    ObjectVector* petHeads() const { return petHeads_; }

    /// The tiles of the items that the floor shows as its reward, made anew; null when the floor has no reward row.
    ObjectVector* items();

private:
    void readPetHeads(JsonView pets);

    int floor_ = 0;
    int nextFightTime_ = 0;
    std::string userName_;
    Retained<NestPOIDataModel> data_;
    bool isComplete_ = false;
    int cdBuyNumber_ = 0;
    bool isAttacked_ = false;
    Retained<ObjectVector> petHeads_;
    Retained<ObjectVector> items_;
};

}  // namespace Quillmoor
