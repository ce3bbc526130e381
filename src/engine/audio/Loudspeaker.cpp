/*
 * Plays music and effects through SDL_mixer. `openLoudspeaker` starts SDL's audio and opens the
 * mixer, and only then creates the object, whose destructor undoes both. One piece of music is
 * held at a time, while effects stay loaded by path until the end.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tavin {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 32;
// The mixer reads -1 differently by call: as every channel when halting, as the first free one
// when playing.
constexpr int kEveryChannel = -1;
constexpr int kFirstFreeChannel = -1;
constexpr int kLoopForever = -1;
// Tells the loaders to close the stream themselves, whether or not loading succeeds.
constexpr int kCloseWhenDone = 1;

struct FreeSound {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

/// Given a stream and not a name, the mixer tells the format by the content.
SDL_RWops* openStream(const std::string& path) {
    return SDL_RWFromFile(Files::resolve(path).c_str(), "rb");
}

/// Owns the open mixer.
class Loudspeaker : public AudioOutput {
public:
    Loudspeaker() { Mix_AllocateChannels(kEffectsAtOnce); }
    Loudspeaker(const Loudspeaker&) = delete;

    ~Loudspeaker() override {
        // Music and effects must be freed while the mixer is still open, so they go before it
        // closes.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool startMusic(const std::string& path, MusicPlay play) override {
        // The new file is loaded before `reset` frees the old music, and a failed load leaves
        // none.
        music_.reset(Mix_LoadMUS_RW(openStream(path), kCloseWhenDone));
        if (!music_ || Mix_PlayMusic(music_.get(), play == MusicPlay::Looped ? kLoopForever : 0) != 0) return false;
        Mix_ResumeMusic();
        return true;
    }

    // Paused music still counts as playing for the mixer, so a pause is not taken for the end.
    bool hasMusicRunOut() const override { return Mix_PlayingMusic() == 0; }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    // Freeing music that is playing also halts it.
    void stopMusic() override { music_.reset(); }

    bool startEffect(const std::string& path) override {
        // A failed load leaves an empty entry, so the next call for that path tries again.
        auto& effect = effects_[path];
        if (!effect) effect.reset(Mix_LoadWAV_RW(openStream(path), kCloseWhenDone));
        if (!effect) return false;
        // With every channel busy, one more effect would not be heard anyway.
        Mix_PlayChannel(kFirstFreeChannel, effect.get(), 0);
        return true;
    }

    void stopEffects() override { Mix_HaltChannel(kEveryChannel); }

private:
    std::unique_ptr<Mix_Music, FreeSound> music_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeSound>> effects_;
};

}  // namespace

std::unique_ptr<AudioOutput> openLoudspeaker() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        return std::make_unique<Loudspeaker>();
    }
    // The error is read before the subsystem is shut down, which could replace it. Shutting down
    // is due only if starting it succeeded.
    logLine("[Warning][Audio] Playing without sound: %s", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace Tavin
