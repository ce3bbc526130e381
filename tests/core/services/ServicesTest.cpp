#include <thread>

#include "core/services/DeviceManager.h"
#include "core/services/SoundManager.h"
#include "core/services/SoundResourceModel.h"
#include "core/services/TimeManager.h"
#include "core/storage/UserPreferences.h"
#include "support/CoreTest.h"
#include "support/RecordedSounds.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class SoundTest : public CoreTest {
protected:
    SoundManager* sound_ = SoundManager::getInstance();
    RecordedSounds heard_;
};

TEST_F(SoundTest, TheCurrentMusicResumesInsteadOfRestarting) {
    sound_->playMusic(Sound::kHomeMusic);
    // An unknown sound must not displace the current music, or the later call for the home music
    // would start it anew and s2003 would be recorded twice.
    sound_->playMusic("no such sound");
    sound_->pauseMusic();
    sound_->playMusic(Sound::kHomeMusic);
    EXPECT_TRUE(Audio::getInstance()->isMusicPlaying());

    sound_->playMusic(Sound::kMapMusic);
    EXPECT_THAT(heard_.music, ElementsAre(EndsWith("sound/s2003.mp3"), EndsWith("sound/s2006.mp3")));
}

TEST_F(SoundTest, MusicAndEffectsHaveASwitchEach) {
    UserPreferences* preferences = UserPreferences::getInstance();
    sound_->playMusic(Sound::kHomeMusic);
    preferences->setBool("isPlaySound", false);
    sound_->playMusic(Sound::kMapMusic);
    EXPECT_FALSE(Audio::getInstance()->isMusicPlaying());
    // A request made while music is off is not remembered: the noted track is still the home
    // music.
    EXPECT_EQ(preferences->getString("currentMusic"), Sound::kHomeMusic);

    // Effects ignore the music switch, so this one is heard; the two after the next switch are
    // not, whether asked for by id or by file.
    playSound(Sound::kButton);
    preferences->setBool("isPlayEffect", false);
    playSound(Sound::kBack);
    sound_->playEffectFile("sound/s2012.mp3");
    EXPECT_THAT(heard_.effects, ElementsAre(EndsWith("sound/s2011.mp3")));
}

TEST_F(SoundTest, EverySampleSoundHasItsFile) {
    const auto sounds = DataManager::getInstance()->getAll<SoundResourceModel>();
    for (const SoundResourceModel* sound : sounds) playSound(sound->id());
    EXPECT_EQ(heard_.effects.size(), sounds.size());
    // An empty log shows that no sound of the table lacked its file.
    EXPECT_EQ(log(), "");
}

using TimeManagerTest = CoreTest;

TEST_F(TimeManagerTest, FollowsTheServerOnlyWhileTheSettingIsOn) {
    TimeManager* clock = TimeManager::getInstance();
    // The server's time is taken in before the setting is on, and counts only while it is: 10
    // seconds ahead with [1], the device's own time with [0].
    clock->sync(kStartTime + 10);
    setSetting(10119, "[1]");
    EXPECT_EQ(clock->now(), kStartTime + 10);
    setSetting(10119, "[0]");
    EXPECT_EQ(clock->now(), kStartTime);
}

TEST_F(TimeManagerTest, AnotherThreadFollowsTheSettingAsTheMainThreadLastReadIt) {
    TimeManager* clock = TimeManager::getInstance();
    clock->sync(kStartTime + 10);
    setSetting(10119, "[1]");
    // This read matters beyond its check: it stores the setting that the worker goes by. The
    // worker still sees [1] after the row turns to [0], until the main thread reads again.
    EXPECT_EQ(clock->now(), kStartTime + 10);
    setSetting(10119, "[0]");
    std::time_t elsewhere = 0;
    std::thread{[&] { elsewhere = clock->now(); }}.join();
    EXPECT_EQ(elsewhere, kStartTime + 10) << "The table is the main thread's";
    EXPECT_EQ(clock->now(), kStartTime);
    std::thread{[&] { elsewhere = clock->now(); }}.join();
    EXPECT_EQ(elsewhere, kStartTime);
}

class ScreenTypeTest : public CoreTest, public testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(ScreenTypeTest, FollowsTheRatio) {
    const auto [width, height, type] = GetParam();
    java_.answer("getWidth", width);
    java_.answer("getHeight", height);
    EXPECT_EQ(DeviceManager::getInstance()->screenType(), type);
}

// The ratios are 1.33 and 1.5 for type 1 and 1.78 for type 0; a screen without a size must also
// give 0 rather than fail on the division.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenTypeTest,
                         testing::Values(std::array{2048, 1536, 1}, std::array{960, 640, 1}, std::array{1920, 1080, 0},
                                         std::array{0, 0, 0}));

}  // namespace
}  // namespace Testing
