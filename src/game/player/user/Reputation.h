#pragma once

/// The ids of the currencies and counters that the rules rely on. The table "reputation" may have more.
namespace Quillmoor::Reputation {

inline constexpr int kExperience = 1;
inline constexpr int kPetExperience = 2;
inline constexpr int kGold = 3;
inline constexpr int kDiamonds = 4;
inline constexpr int kEnergy = 6;
inline constexpr int kSkillExperience = 7;
/// What the trainer's own skills are trained with.
inline constexpr int kTrainingPoints = 8;
inline constexpr int kGuildContribution = 15;

/// Whether rewards and costs may name it.
constexpr bool isKnown(int id) {
    constexpr int kUnused = 13;
    return id >= kExperience && id <= kGuildContribution && id != kUnused;
}

}  // namespace Quillmoor::Reputation
