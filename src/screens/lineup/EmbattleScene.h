#pragma once

#include "core/nodes/BasicNode.h"
#include "game/battle/lineups/EmbattleModel.h"

namespace Quillmoor {

class EmbattleFrameworkPanel;
class ObjectMap;

/// What scripts open to let the player arrange a lineup: it shows the screen of the lineup's battle mode and calls
/// the script back when the player confirms.
class EmbattleScene : public Creatable<EmbattleScene, BasicNode> {
public:
    using FightCallback = std::function<void(EmbattleScene* scene)>;

    ~EmbattleScene() override;

    using Creatable::init;
    /// Default, nest and arena lineups. False for any other type, or when the screen cannot be built.
    bool init(EmbattleType type);
    /// Only trials.
    bool init(EmbattleType type, std::vector<std::string> deadPetIds);

    EmbattleFrameworkPanel* panelFramework() const { return panelFramework_; }
    void set_panelFramework(EmbattleFrameworkPanel* panel);
    const FightCallback& fightCallback() const { return fightCallback_; }
    void setFightCallback(FightCallback callback) { fightCallback_ = std::move(callback); }

    // The screen's own; without a screen they do nothing, or answer nothing.
    void saveEmbattleResult();
    void disableFriendHelpFunc();
    void setButtonStyle(int style);
    void setFromPlaceType(int place, const std::string& extraParams);
    EmbattleModel* getEmbattleInfo() const;
    /// Card index to pet, friends' pets included.
    ObjectMap* getPets() const;
    /// The friends whose pets were placed, as of the last save.
    std::vector<std::string> getFriends() const;

private:
    bool show(EmbattleFrameworkPanel* panel, EmbattleType type);

    Retained<EmbattleFrameworkPanel> panelFramework_;
    FightCallback fightCallback_;
};

}  // namespace Quillmoor
