#pragma once

#include "game/map/poi/BasicPOIModel.h"

namespace Quillmoor {

class BossSoulModel;

// The places that carry little besides an id: their panels look up the rest.

/// A market. It reads its place from "data"; the type says how a tap opens it.
class MarketPOIModel : public Record<MarketPOIModel, BasicPOIModel> {
public:
    /// What a tap on the market does.
    enum class Opening { Panel = 0, Ask = 1 };

    bool initWithJson(const Json::Value& value) override;

    int marketPoiType() const { return marketPoiType_; }
    /// Nothing fills it.
    std::string marketId() const { return {}; }

private:
    int marketPoiType_ = 0;
};

/// A place where pets train.
class PetTrainPOIModel : public Record<PetTrainPOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// The place's own id.
    const std::string& trainId() const { return trainId_; }
    int trainNum() const { return trainNum_; }

private:
    std::string trainId_;
    int trainNum_ = 0;
};

/// A work place on the map.
class WorkPOIModel : public Record<WorkPOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// The id of the `WorkPlaceModel`.
    const std::string& placeId() const { return placeId_; }

private:
    std::string placeId_;
};

/// A boss's soul lying on the map.
class BossPOIModel : public Record<BossPOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& bossSoulId() const { return bossSoulId_; }
    /// Null when the table lacks the soul.
    BossSoulModel* bossSoulModel() const { return bossSoulModel_; }

private:
    std::string bossSoulId_;
    Retained<BossSoulModel> bossSoulModel_;
};

/// A guild's treasure. Its id is the server's text, and empty for anything else.
class TreasurePOIModel : public Record<TreasurePOIModel, BasicPOIModel> {
public:
    bool initWithJson(const Json::Value& value) override;
};

}  // namespace Quillmoor
