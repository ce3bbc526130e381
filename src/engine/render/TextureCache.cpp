/*
 * Keeps textures under a key made from their path and looks there before it decodes. A miss in
 * `load` decodes on the calling thread; one in `loadInBackground` decodes on a single worker, then
 * posts the picture to the main thread, where the texture is made and the callbacks run. Only the
 * job queue is locked, so the maps of the cache must be used from the main thread alone.
 */
#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/render/CacheKey.h"

namespace Tavin {
namespace {

/// The thread that decodes pictures, one after the other, for the rest of the run.
class Decoder : public Singleton<Decoder> {
public:
    void init() { std::thread{&Decoder::work, this}.detach(); }

    void add(std::function<void()> job) {
        const std::lock_guard lock{mutex_};
        jobs_.push_back(std::move(job));
        hasJobs_.notify_one();
    }

private:
    [[noreturn]] void work() {
        while (true) nextJob()();
    }

    std::function<void()> nextJob() {
        std::unique_lock lock{mutex_};
        hasJobs_.wait(lock, [this] { return !jobs_.empty(); });
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable hasJobs_;
    std::deque<std::function<void()>> jobs_;
};

}  // namespace

Texture* TextureCache::load(const std::string& path) {
    const std::string key = cacheKeyOf(path);
    if (Texture* cached = findByKey(key)) return cached;
    return keepFile(key, Image::load(key));
}

void TextureCache::loadInBackground(const std::string& path, Loaded loaded) {
    const std::string key = cacheKeyOf(path);
    std::vector<Loaded>& waiting = waiting_[key];
    waiting.push_back(std::move(loaded));
    // Three requests for one key before the report give sizes 1, 2 and 3: the first starts the
    // work, and one report answers them all.
    if (waiting.size() > 1) return;

    // `Retained` holds the texture until the posted report runs, should `removeUnused` come first.
    if (const Retained cached = findByKey(key)) {
        return MainThread::post([this, key, cached] { report(key, cached); });
    }
    Decoder::getInstance()->add([this, key] {
        // The capture decodes on the worker; the body runs later on the main thread.
        MainThread::post([this, key, image = Image::load(key)]() mutable {
            // `load` or `add` may have filled the key during the decode; that texture then wins.
            Texture* loadedMeanwhile = findByKey(key);
            report(key, loadedMeanwhile ? loadedMeanwhile : keepFile(key, std::move(image)));
        });
    });
}

void TextureCache::report(const std::string& key, Texture* texture) {
    FramePool::keep(texture);
    // Taken out first, so a callback that requests the same path starts a new list instead of
    // changing this one.
    const auto waiting = waiting_.extract(key);
    for (const Loaded& loaded : waiting.mapped()) {
        if (loaded) loaded(texture);
    }
}

Texture* TextureCache::find(const std::string& path) const {
    return findByKey(cacheKeyOf(path));
}

Texture* TextureCache::findByKey(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::add(const std::string& path, Image image) {
    return keep(cacheKeyOf(path), Texture::create(std::move(image)));
}

Texture* TextureCache::keepFile(const std::string& key, std::optional<Image> image) {
    // A failed load caches nothing, so the next request tries the file again.
    return image ? keep(key, Texture::create(std::move(*image), key)) : nullptr;
}

Texture* TextureCache::keep(const std::string& key, Texture* texture) {
    if (texture) textures_[key] = texture;
    return texture;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace Tavin
