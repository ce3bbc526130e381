#pragma once

#include "screens/lineup/EmbattleFrameworkPanel.h"

namespace Quillmoor {

/// The lineup screen of ordinary battles: the default lineup, friends may help.
class NormalEmbattle : public EmbattleFrameworkPanel {
public:
    static NormalEmbattle* create();

    bool init() override;
    void loadData() override;
    void saveEmbattleResult() override;
    /// Saves and goes into the test battle.
    void embattleFinished() override;
    void checkMovePetToFightingList(PetModel* pet, int position, Continuation continuation) override;
    void checkMovePetToWaitingList(PetModel* pet, Continuation continuation) override;

protected:
    /// Sets what the mode decides before the lineup screen's own `init` runs.
    bool initAs(EmbattleType type, bool helpersAllowed, ButtonStyle style);
    /// The stored lineup of that kind with id "1"; an empty one is stored first when there is none.
    EmbattleModel* storedOrEmpty(EmbattleType type);
};

/// The arena's defence lineup, seeded from the default one. Its pets carry the arena-guard mark.
class ArenaEmbattle : public NormalEmbattle {
public:
    static ArenaEmbattle* create();

    bool init() override;
    void loadData() override;
    void saveEmbattleResult() override;
    void checkMovePetToFightingList(PetModel* pet, int position, Continuation continuation) override;
    void checkMovePetToWaitingList(PetModel* pet, Continuation continuation) override;
};

/// Nest battles, which take the default lineup.
class NestEmbattle : public NormalEmbattle {
public:
    static NestEmbattle* create();

    bool init() override;
    void loadData() override;
    void saveEmbattleResult() override;
};

/// Trials, in which a pet that has fallen cannot be used again.
class TrailEmbattle : public NormalEmbattle {
public:
    static constexpr const char* kFallen = "該精靈已陣亡";

    static TrailEmbattle* create(std::vector<std::string> deadPetIds);

    using NormalEmbattle::init;
    bool init(std::vector<std::string> deadPetIds);
    void loadData() override;
    void saveEmbattleResult() override;
    void checkMovePetToFightingList(PetModel* pet, int position, Continuation continuation) override;
    void afterLoadEachPet(Tile* tile, PetModel* pet) override;

    const std::vector<std::string>& deadPetIDs() const { return deadPetIDs_; }

private:
    bool isDead(const PetModel* pet) const;

    std::vector<std::string> deadPetIDs_;
};

}  // namespace Quillmoor
