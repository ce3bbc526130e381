#pragma once

#include "game/battle/lineups/EmbattleModel.h"

namespace Quillmoor {

class NetworkResponse;

/// The player's lineups, as the server keeps them, by kind and id. The lineup screens edit them in place.
class EmbattleManager : public Object, public Singleton<EmbattleManager> {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;
    /// The server's echo of the lineup, an empty one when it sent none, with the reply's code and message.
    using UploadCallback = std::function<void(EmbattleModel* echoed, int code, const std::string& message)>;

    /// Whether a set of lineups has been read.
    bool isReady() const { return isReady_; }

    /// The first stored lineup of that kind and id; null when there is none.
    EmbattleModel* getEmbattleInfo(EmbattleType type, const std::string& id) const;
    /// Another lineup of the same kind and id may be stored already.
    void addEmbattleInfo(EmbattleModel* lineup);
    /// Puts the lineup in place of every stored one of its kind and id, once, at the end; unless none is stored.
    void EmbattleFinished(EmbattleModel* lineup);
    /// From the server's {kind: {id: lineup}}. Anything but an object empties the store; either way it is ready.
    void updateEmbattleInfo(const Json::Value& lineups);
    /// Forgets the lineups, which only "user/otherInfo" brings, so that no account sees another's.
    void clear() {
        lineups_.clear();
        isReady_ = false;
    }

    /// The callback is called only when the reply can be used.
    void downloadAll(Callback callback);
    /// The default lineup goes into the bag's positions at once; nothing is undone when the server refuses.
    void uploadEmbattleInfo(EmbattleModel* lineup, UploadCallback callback);

    /// A trainer skill that went up a level takes its new row in each lineup that has it.
    void onSkillUpdate(const std::string& oldSkillId, const std::string& newSkillId);

private:
    RetainedVector<EmbattleModel> lineups_;
    bool isReady_ = false;
};

/// Kept for the scripts that still ask for it; it has nothing to do.
class LineupHelper : public Object, public Singleton<LineupHelper> {
public:
    virtual bool init() { return true; }
};

}  // namespace Quillmoor
