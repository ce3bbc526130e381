#pragma once

#include "core/records/BasicModel.h"
#include "game/battle/FightTypes.h"

namespace Quillmoor {

class BasicCondition;
class FightPetRegiment;

/// The set-up of one battle: its sides, its mode, and what that mode's result request needs.
class FightConfigModel : public Record<FightConfigModel> {
public:
    /// Null when `params` is empty or not JSON.
    Json::Value getParamsInJson() const { return parseJson(params_).value_or(Json::Value{}); }

    /// The player's side.
    FightPetRegiment* attacker() const { return attacker_; }
    void set_attacker(FightPetRegiment* side);
    FightPetRegiment* defender() const { return defender_; }
    void set_defender(FightPetRegiment* side);
    FightType fightType() const { return fightType_; }
    void set_fightType(FightType type) { fightType_ = type; }
    /// The server's id of this battle.
    const std::string& fightId() const { return fightId_; }
    void set_fightId(std::string id) { fightId_ = std::move(id); }
    /// Carried for the scripts.
    BasicCondition* energyCost() const { return energyCost_; }
    void set_energyCost(BasicCondition* cost);
    /// The name of the background.
    const std::string& scene() const { return scene_; }
    void set_scene(std::string name) { scene_ = std::move(name); }
    /// No faction has an advantage.
    bool disableFaction() const { return disableFaction_; }
    void set_disableFaction(bool isDisabled) { disableFaction_ = isDisabled; }
    /// The friend who helps.
    const std::string& friendId() const { return friendId_; }
    void set_friendId(std::string id) { friendId_ = std::move(id); }
    /// The story groups around a stage battle.
    const std::string& preStoryId() const { return preStoryId_; }
    void set_preStoryId(std::string id) { preStoryId_ = std::move(id); }
    const std::string& postStoryId() const { return postStoryId_; }
    void set_postStoryId(std::string id) { postStoryId_ = std::move(id); }

    // Each mode gives these a meaning of its own: see FightSettlement.cpp.

    const std::string& cityId() const { return cityId_; }
    void set_cityId(std::string id) { cityId_ = std::move(id); }
    const std::string& activityId() const { return activityId_; }
    void set_activityId(std::string id) { activityId_ = std::move(id); }
    const std::string& enemyId() const { return enemyId_; }
    void set_enemyId(std::string id) { enemyId_ = std::move(id); }
    const std::string& lastFightId() const { return lastFightId_; }
    void set_lastFightId(std::string id) { lastFightId_ = std::move(id); }
    int nestLevel() const { return nestLevel_; }
    void set_nestLevel(int level) { nestLevel_ = level; }
    const std::string& nestName() const { return nestName_; }
    void set_nestName(std::string name) { nestName_ = std::move(name); }
    /// The text of a JSON object.
    const std::string& params() const { return params_; }
    void set_params(std::string params) { params_ = std::move(params); }

private:
    Retained<FightPetRegiment> attacker_;
    Retained<FightPetRegiment> defender_;
    FightType fightType_{};
    std::string fightId_;
    Retained<BasicCondition> energyCost_;
    std::string scene_;
    bool disableFaction_ = false;
    std::string friendId_;
    std::string preStoryId_;
    std::string postStoryId_;
    std::string cityId_;
    std::string activityId_;
    std::string enemyId_;
    std::string lastFightId_;
    int nestLevel_ = 0;
    std::string nestName_;
    std::string params_;
};

}  // namespace Quillmoor
