/*
 * Names the ids of sound table rows and declares a short call that plays one as an effect. The ids
 * are strings because the players look rows up by string at run time, so an id without a row gives
 * silence and no build error.
 */
#pragma once

#include <string>

namespace Quillmoor {

/// The rows of the "sound" table that the native code plays.
namespace Sound {

// Pass the music ids to SoundManager::playMusic; playSound would treat them as effects, under the
// effect preference.
inline constexpr const char* kLoginMusic = "2001";
inline constexpr const char* kHomeMusic = "2003";
inline constexpr const char* kMapMusic = "2006";
inline constexpr const char* kBattleMusic = "2007";

// The numbering has gaps, such as 2012 to 2014, so do not derive one id from another.
inline constexpr const char* kButton = "2011";
inline constexpr const char* kConfirm = "2012";
inline constexpr const char* kLevelUp = "2014";
inline constexpr const char* kStarUp = "2015";
inline constexpr const char* kEvolution = "2016";
inline constexpr const char* kEquipmentImproved = "2019";
inline constexpr const char* kSkillUpgrade = "2021";
inline constexpr const char* kSkillLearned = "2022";
inline constexpr const char* kSkillForgotten = "2023";
inline constexpr const char* kBack = "2025";
inline constexpr const char* kRefusal = "2026";
inline constexpr const char* kNumbersRise = "2028";
inline constexpr const char* kResultPanel = "2029";
inline constexpr const char* kPlaceAppears = "2034";
inline constexpr const char* kPopUp = "2035";
inline constexpr const char* kComposeBegins = "2036";
inline constexpr const char* kComposeEnds = "2037";
inline constexpr const char* kTrainingLevel = "2039";

}  // namespace Sound

/// Short for `SoundManager::playEffect`: `playSound(Sound::kButton)`.
void playSound(const std::string& soundId);

}  // namespace Quillmoor
