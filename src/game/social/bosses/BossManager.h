#pragma once

#include "game/social/bosses/BossModel.h"

namespace Quillmoor {

/// The world bosses that the device has heard of, the one on the screen, and the player's own.
/// Bosses arrive with scans, summons and "boss/all", change by pushes and fights, and leave with `downLoadAll` or
/// logout.
class BossManager : public Object, public Singleton<BossManager> {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;
    using ValidateCallback = std::function<void(bool valid)>;

    // Posted when a push has changed a boss.
    static constexpr const char* kUpdateFightEnd = "updateFightEnd";
    static constexpr const char* kUpdateFightStart = "updateFightStart";
    static constexpr const char* kUpdateEmbattleEnd = "updateEmbattleEnd";

    bool init();
    /// Drops every boss and the ids of the current and own one, so that the next account sees none of them.
    void clear();

    /// Stores the boss of a record in the place of any with its id, and makes it the current one. False for null.
    bool initWithJson(const Json::Value& record);
    /// False, with nothing changed, when the text is not JSON.
    bool initWithString(const std::string& text);
    /// The empty id asks for the current boss. Null when there is no such boss.
    BossModel* getBossById(const std::string& id) const;

    /// Fetches the player's own boss, unless the one already here is still current.
    void downLoadAll(Callback callback);
    /// Whether the friend's boss can still be fought.
    void validate(const std::string& friendId, const std::string& bossId, ValidateCallback callback) const;

    // Pushes; each carries an array. One that names a boss not stored changes nothing.

    /// [anything, boss record]: a fight against it has ended.
    void updateFightEndJson(const Json::Value& payload);
    /// [friend record, boss id]: the friend has begun to fight it.
    void updateFightStartJson(const Json::Value& payload);
    /// [boss id]: the friend who was fighting it has gone.
    void updateBossFightUserJson(const Json::Value& payload);

    const std::string& currentBossId() const { return currentBossId_; }
    void set_currentBossId(std::string id) { currentBossId_ = std::move(id); }
    /// Set by "boss/all" alone.
    const std::string& myBossId() const { return myBossId_; }
    void set_myBossId(std::string id) { myBossId_ = std::move(id); }

private:
    /// The own boss that was downloaded for the player who is signed in, while its kind says it is current.
    bool isMyBossCurrent() const;
    BossModel* storedBoss(JsonView id) const;

    RetainedMap<std::string, BossModel> bosses_;
    std::string currentBossId_;
    std::string myBossId_;
    /// Who `myBossId` was downloaded for: another player who signs in must not be shown it.
    std::string myBossOwner_;
};

}  // namespace Quillmoor
