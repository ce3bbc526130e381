/*
 * Drives the shared Audio object through a real SDL mixer and compares its state with what the
 * mixer itself reports. Each test first picks an SDL driver by name, either one that needs no
 * hardware or one that does not exist, and the destructor takes the output away again because the
 * Audio object outlives the test.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

constexpr const char* kTune = "sound/s2001.mp3";

class AudioTest : public EngineTest {
protected:
    AudioTest() { Files::setPackageRoot(packageFolder()); }
    ~AudioTest() override { audio_->setOutput(nullptr); }

    void openWithDriver(const char* driver) {
        // SDL looks at this variable when audio is opened, so it has to be set first.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio_->setOutput(openLoudspeaker());
    }

    // Mix_PlayingMusic also counts paused music as playing, hence the second condition.
    static bool mixerPlaysMusic() { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

    Audio* audio_ = Audio::getInstance();
};

TEST_F(AudioTest, TheMixerPlaysPausesAndStops) {
    openWithDriver("dummy");
    audio_->playMusic(kTune);
    EXPECT_TRUE(mixerPlaysMusic());
    audio_->pauseMusic();
    EXPECT_FALSE(mixerPlaysMusic());
    audio_->playMusic(kTune);
    EXPECT_TRUE(mixerPlaysMusic());
    audio_->stopMusic();
    // Resuming after a stop must not bring the tune back, unlike resuming after a pause.
    audio_->resumeMusic();
    EXPECT_FALSE(mixerPlaysMusic());

    audio_->playEffect(kTune);
    audio_->playEffect(kTune);
    // Channel -1 asks for the number of all busy channels: the same effect played twice takes two.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio_->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(log(), "");
}

TEST_F(AudioTest, AMissingOrDamagedFileIsNamedInTheLog) {
    openWithDriver("dummy");
    for (const std::string& file : {folder_ / "missing.mp3", folder_.write("damaged.mp3", "RIFF and no more")}) {
        audio_->playMusic(file);
        audio_->playEffect(file);
        EXPECT_FALSE(audio_->isMusicPlaying());
        EXPECT_TRUE(hasLogged("playMusic] Cannot play " + file));
        EXPECT_TRUE(hasLogged("playEffect] Cannot play " + file));
    }
}

TEST_F(AudioTest, WithoutADeviceTheMusicStillKeepsItsState) {
    openWithDriver("no such driver");
    EXPECT_TRUE(hasLogged("without sound"));
    audio_->playEffect(kTune);
    audio_->playMusic(kTune);
    audio_->pauseMusic();
    // No mixer can answer here, so playing, paused and stopped must be tracked by Audio itself.
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic();
    audio_->resumeMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
}

}  // namespace
}  // namespace Testing
