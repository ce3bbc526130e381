#pragma once

#include "core/Engine.h"
#include "core/services/Sounds.h"

namespace Quillmoor {

/// Plays music and effects, as far as the player's preferences allow. An id that the "sound" table lacks is ignored.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The player's preferences that switch music and effects; both are on unless set.
    static constexpr const char* kMusicPreference = "isPlaySound";
    static constexpr const char* kEffectPreference = "isPlayEffect";

    /// Loops the music. Asking for the current one again resumes it; with music off, what plays is paused.
    void playMusic(const std::string& soundId);
    void playEffect(const std::string& soundId);
    void playMusicFile(const std::string& file);
    void playEffectFile(const std::string& file);

    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void stopAllEffects();
};

}  // namespace Quillmoor
