/*
 * Declares the two payable costs, a currency amount and an item count, which keep an id and a
 * count read from a four-element entry. Both compare what the player owns now with that count, so
 * results follow the player's holdings and nothing is cached.
 */
#pragma once

#include "game/Tiles.h"
#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

class ReputationModel;

/// An amount of a currency that has to be paid.
class ReputationFunctionCondition : public Record<ReputationFunctionCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    int reputationId() const { return reputationId_; }
    int count() const { return count_; }
    /// May be null.
    ReputationModel* reputationModel() const { return reputationModel_; }

    // Lets code that holds a BasicCondition tell one currency from another, since they share a
    // single ConditionType.
    int detailConditionType() const override { return reputationId_; }
    // Owning exactly the amount is enough, and a count of 0 passes with a balance of 0.
    bool check() override { return getTotalCount() >= count_; }
    int getCount() const override { return count_; }
    int getTotalCount() const override;
    bool execute() override;
    int getQuality() const override;
    std::string getIcon() const override;
    using BasicCondition::getIconNode;
    Node* getIconNode() override;
    Node* getSmallIconNode() override;

private:
    int reputationId_ = 0;
    int count_ = 0;
    Retained<ReputationModel> reputationModel_;
};

/// A number of items that have to be given up.
class ItemFunctionCondition : public Record<ItemFunctionCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    int itemId() const { return itemId_; }
    int count() const { return count_; }

    bool check() override;
    int getCount() const override { return count_; }
    int getTotalCount() const override;
    bool execute() override;
    int getQuality() const override;
    std::string getIcon() const override;
    Node* getIconNode() override;
    Node* getIconNode(int tileType) override;
    // Built from the default tile, so the small icon follows the same choice by item kind.
    Node* getSmallIconNode() override { return scaledTile(getIconNode(), 0.6F); }

private:
    int itemId_ = 0;
    int count_ = 0;
};

}  // namespace Quillmoor
