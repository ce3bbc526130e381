#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Singleton.h"

namespace Tavin {

/// Plays one piece of music and any number of effects. Main thread only.
/// Without an output it is silent and otherwise behaves the same. An empty path is ignored.
class Audio : public Singleton<Audio> {
public:
    /// Music that is playing stops.
    void setOutput(std::unique_ptr<AudioOutput> output);

    /// Loads the file and plays it from its start, in place of the music before.
    void playMusic(const std::string& path, MusicPlay play = MusicPlay::Looped);
    void stopMusic();
    void pauseMusic();
    /// Only paused music resumes; stopped music stays stopped.
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;
    /// The path of the music played last; empty once stopped.
    const std::string& music() const { return music_; }

    /// Loads the file on first use, keeps it, and plays it once at its own pitch and volume.
    void playEffect(const std::string& path);
    void stopAllEffects();

private:
    void setMusicPaused(bool paused);

    std::unique_ptr<AudioOutput> output_;
    std::string music_;
    bool musicIsPaused_ = false;
};

}  // namespace Tavin
