#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ObjectMap;
class ObjectVector;

/// The kinds of lineup. The server knows each by its text: see `EmbattleModel::embattleTypeToString`.
enum class EmbattleType { Default = 1, Nest = 3, Arena = 4, War = 5 };

/// The arrangement with which the player enters a kind of battle: pets on positions 0 to 5, and trainer skills.
/// The pets are the bag's own, not copies.
class EmbattleModel : public Record<EmbattleModel> {
public:
    static constexpr int kPositions = 6;
    /// A lineup takes no more trainer skills into a battle.
    static constexpr int kSkillSlots = 3;
    /// What the server reads as an empty position.
    static constexpr const char* kNoPet = "NONE";

    /// "default", "nest", "arena", "war"; an empty text for any other value.
    static std::string embattleTypeToString(EmbattleType type);
    /// The same pets on the same positions and the same skills in the same order, as a lineup of another kind.
    static EmbattleModel* clone(const EmbattleModel* source, EmbattleType type, const std::string& id);

    bool init() override;
    bool init(EmbattleType type, const std::string& id);
    /// Pets that the bag lacks leave their positions empty, and skills that the table lacks are dropped.
    bool initWithJson(const Json::Value& value) override;

    /// From the position's decimal text to the pet.
    ObjectMap* petMap() const { return petMap_; }
    ObjectVector* skills() const { return skills_; }
    const std::string& type() const { return type_; }
    void set_type(std::string type) { type_ = std::move(type); }

private:
    Retained<ObjectMap> petMap_;
    Retained<ObjectVector> skills_;
    std::string type_;
};

}  // namespace Quillmoor
