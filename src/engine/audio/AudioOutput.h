#pragma once

#include <memory>
#include <string>

namespace Tavin {

enum class MusicPlay { Looped, Once };

/// What turns sound files into sound. Paths are resolved through the search paths.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Ends the music before it. False when the file cannot be played.
    virtual bool startMusic(const std::string& path, MusicPlay play) = 0;
    virtual bool hasMusicRunOut() const = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;

    virtual bool startEffect(const std::string& path) = 0;
    virtual void stopEffects() = 0;
};

/// The device's loudspeaker; null, with a log line, when it has none.
std::unique_ptr<AudioOutput> openLoudspeaker();

}  // namespace Tavin
