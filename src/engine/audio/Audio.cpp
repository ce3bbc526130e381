/*
 * Remembers which music is on and whether it is paused, and passes each request to the output if
 * there is one. The state is kept here, so it answers the same way without an output.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"

namespace Tavin {

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    // Must come before the exchange, while the old output can still be told to stop.
    stopMusic();
    output_ = std::move(output);
}

void Audio::playMusic(const std::string& path, MusicPlay play) {
    if (path.empty()) return;
    stopMusic();
    // Without an output the music still counts as started. After a failure `music_` stays empty,
    // as `stopMusic` has cleared it.
    if (output_ && !output_->startMusic(path, play)) {
        logLine("[Error][Audio::playMusic] Cannot play %s", path);
        return;
    }
    music_ = path;
}

void Audio::stopMusic() {
    if (output_) output_->stopMusic();
    music_.clear();
    musicIsPaused_ = false;
}

void Audio::pauseMusic() {
    setMusicPaused(true);
}

void Audio::resumeMusic() {
    setMusicPaused(false);
}

bool Audio::isMusicPlaying() const {
    // Without an output, even music that is played once never runs out.
    return !music_.empty() && !musicIsPaused_ && !(output_ && output_->hasMusicRunOut());
}

void Audio::setMusicPaused(bool paused) {
    if (music_.empty()) return;
    musicIsPaused_ = paused;
    if (output_) output_->setMusicPaused(paused);
}

void Audio::playEffect(const std::string& path) {
    if (path.empty() || !output_) return;
    if (!output_->startEffect(path)) logLine("[Error][Audio::playEffect] Cannot play %s", path);
}

void Audio::stopAllEffects() {
    if (output_) output_->stopEffects();
}

}  // namespace Tavin
