#pragma once

#include "core/containers/ObjectVector.h"
#include "game/social/achievements/AchievementModels.h"

namespace Quillmoor {

/// The player's achievements, with the figures behind the screens' red dots. The server counts the progress.
class AchievementManager : public Object, public Singleton<AchievementManager> {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;
    /// The list is empty when the server refused the claim.
    using RewardCallback = std::function<void(RewardList* rewards, const std::string& message)>;

    /// Clears the three figures.
    void init();

    /// Of `AchievementModel`; null before the first load.
    ObjectVector* achievements() const { return achievements_; }
    /// Those whose count has reached their target.
    int finishedAchievementCount() const { return finishedAchievementCount_; }
    void set_finishedAchievementCount(int count) { finishedAchievementCount_ = count; }
    /// Those whose reward waits to be collected.
    int canAcceptReward() const { return canAcceptReward_; }
    void set_canAcceptReward(int count) { canAcceptReward_ = count; }
    bool isReady() const { return isReady_; }
    void set_isReady(bool ready) { isReady_ = ready; }

    /// The figures, and not the list.
    void clearData();
    /// Replaces the list and adds its achievements to the figures, which the caller has cleared.
    bool initWithJson(const Json::Value& achievements);
    /// A failure keeps the list and the figures as they were.
    void downloadAchievements(Callback callback);
    /// Collects the reward. When the chain goes on, the next achievement comes by an event and this one leaves.
    void recieveAchievement(const std::string& id, RewardCallback callback);

    /// An id that is listed already is added all the same.
    void addAchievement(AchievementModel* achievement);
    /// Null when it is not listed. It stays valid until the end of the frame.
    AchievementModel* removeAchievement(const std::string& id);
    AchievementModel* getAchievement(const std::string& id) const;
    /// By the group of the configuration, greatest first.
    void sortAchievements();
    /// Reads another player's list into `achievements`, which is then sorted like ours, and answers how many of them
    /// are finished. 0 when the text is not JSON.
    static int createFriendAchievementsWithString(const std::string& text, ObjectVector* achievements);

    // The server's events.

    /// {"id", "num"}.
    void updateProgress(JsonView params);
    /// {"id"}: the target has been reached.
    void markFinished(JsonView params);

    /// Forgets all of the player who is logging out.
    void clear();

private:
    /// Made on first use, since the events of "user/init" come before the list.
    ObjectVector* list();
    void count(const AchievementModel* achievement);
    void takeReward(const std::string& id);

    Retained<ObjectVector> achievements_;
    int finishedAchievementCount_ = 0;
    int canAcceptReward_ = 0;
    bool isReady_ = false;
};

}  // namespace Quillmoor
