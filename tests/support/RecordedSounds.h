/*
 * Replaces the audio output with one that notes each path and plays nothing. The output holds a
 * reference to the `RecordedSounds` that made it, and the destructor withdraws it while the two
 * lists still exist.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace Testing {

/// Stands in for the loudspeaker while it lives, and lists the paths that were played.
class RecordedSounds {
public:
    RecordedSounds() { Tavin::Audio::getInstance()->setOutput(std::make_unique<Output>(*this)); }
    // A copy would withdraw the output when it died, though the original still lived, and its own
    // lists would receive nothing.
    RecordedSounds(const RecordedSounds&) = delete;
    ~RecordedSounds() { Tavin::Audio::getInstance()->setOutput(nullptr); }

    std::vector<std::string> music;
    std::vector<std::string> effects;

private:
    class Output : public Tavin::AudioOutput {
    public:
        explicit Output(RecordedSounds& sounds) : sounds_(sounds) {}

        bool startMusic(const std::string& path, Tavin::MusicPlay /*play*/) override {
            sounds_.music.push_back(path);
            return true;
        }
        bool startEffect(const std::string& path) override {
            sounds_.effects.push_back(path);
            return true;
        }
        // Music never ends by itself here.
        bool hasMusicRunOut() const override { return false; }
        void setMusicPaused(bool /*paused*/) override {}
        void stopMusic() override {}
        void stopEffects() override {}

    private:
        RecordedSounds& sounds_;
    };
};

}  // namespace Testing
