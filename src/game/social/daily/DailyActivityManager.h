#pragma once

#include "core/containers/ObjectVector.h"
#include "game/social/daily/DailyStages.h"

namespace Quillmoor {

/// The daily challenge stages, the ocean and the famous mountains, with their best stars and today's mountain
/// challenges.
class DailyActivityManager : public Object, public Singleton<DailyActivityManager> {
public:
    /// Reads both lists of stages.
    bool init();

    ObjectVector* oceans() const { return oceans_; }
    ObjectVector* mountains() const { return mountains_; }
    int mountainFightCount() const { return mountainFightCount_; }

    ObjectVector* getAllOceans();
    ObjectVector* getAllMountains();
    OceanModel* getOceanById(const std::string& id) const;
    MountainModel* getMountainById(const std::string& id) const;
    /// A new list of the stages of that name, the easiest first.
    ObjectVector* getOceanByName(const std::string& name) const;
    ObjectVector* getMountainByName(const std::string& name) const;
    /// How many stages of that name, or of any name when it is empty, are open to the player now.
    int canChallengeOceanCount(const std::string& name) const;
    int canChallengeMountainCount(const std::string& name) const;

    // A stage keeps its best rating.
    void updateOceanStar(const std::string& id, int star) const;
    void updateMountainStar(const std::string& id, int star) const;

    /// Takes the best ratings of the reply to "user/otherInfo".
    void initStarWithJson(const Json::Value& data) const;
    /// Takes today's mountain challenges of the login object.
    void updateActivityInfoWithJson(const Json::Value& login);
    void addMountainFightCount() { ++mountainFightCount_; }
    /// Forgets today's challenges and every rating.
    void clearData();

private:
    Retained<ObjectVector> oceans_;
    Retained<ObjectVector> mountains_;
    int mountainFightCount_ = 0;
};

}  // namespace Quillmoor
