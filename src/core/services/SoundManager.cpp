/*
 * Plays sounds by table id or by file, as the preferences allow. An id leads to its row, the row's
 * name to a resource file, and the file to Audio. The id of the current music is kept in the
 * preferences, which is how playMusic tells a repeat from a change.
 */
#include "core/services/SoundManager.h"

#include "core/services/SoundResourceModel.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/audio/Audio.h"

namespace Quillmoor {
namespace {

constexpr const char* kCurrentMusic = "currentMusic";

bool isOn(const char* preference) {
    return UserPreferences::getInstance()->getBool(preference, true);
}

std::string fileOf(const SoundResourceModel& sound) {
    return findResource(ResourceKind::Sound, sound.name());
}

}  // namespace

void SoundManager::playMusic(const std::string& soundId) {
    UserPreferences* preferences = UserPreferences::getInstance();
    if (!isOn(kMusicPreference)) {
        pauseMusic();
    } else if (soundId == preferences->getString(kCurrentMusic)) {
        resumeMusic();
    } else if (const auto* sound = findRow<SoundResourceModel>(soundId)) {
        // Only an id with a row gets here, so an unknown one leaves both the music and the noted
        // id as they were.
        playMusicFile(fileOf(*sound));
        preferences->setString(kCurrentMusic, soundId);
    }
}

void SoundManager::playEffect(const std::string& soundId) {
    // Spares the table lookup when effects are off; playEffectFile checks again because it can
    // also be called directly.
    if (!isOn(kEffectPreference)) return;
    if (const auto* sound = findRow<SoundResourceModel>(soundId)) playEffectFile(fileOf(*sound));
}

// With music off this starts nothing, but unlike playMusic it does not pause what is playing.
void SoundManager::playMusicFile(const std::string& file) {
    if (isOn(kMusicPreference)) Audio::getInstance()->playMusic(file);
}

void SoundManager::playEffectFile(const std::string& file) {
    if (isOn(kEffectPreference)) Audio::getInstance()->playEffect(file);
}

void SoundManager::stopMusic() {
    Audio::getInstance()->stopMusic();
}

void SoundManager::pauseMusic() {
    Audio::getInstance()->pauseMusic();
}

void SoundManager::resumeMusic() {
    Audio::getInstance()->resumeMusic();
}

void SoundManager::stopAllEffects() {
    Audio::getInstance()->stopAllEffects();
}

void playSound(const std::string& soundId) {
    SoundManager::getInstance()->playEffect(soundId);
}

}  // namespace Quillmoor
