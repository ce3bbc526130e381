#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

namespace Tavin {

/// The textures by path, so that a picture is loaded once.
class TextureCache : public Singleton<TextureCache> {
public:
    /// Takes null when the file is missing or damaged.
    using Loaded = std::function<void(Texture*)>;

    /// The cached texture, or else the file's. Null, and logged, when that is missing or damaged.
    Texture* load(const std::string& path);
    /// Decodes on a worker. `loaded` runs on the main thread, and never inside this call.
    void loadInBackground(const std::string& path, Loaded loaded);
    /// Whether a `loadInBackground` has still to report.
    bool isLoading() const { return !waiting_.empty(); }

    /// Null when nothing is cached under the path.
    Texture* find(const std::string& path) const;
    /// Caches a picture that the caller decoded, in place of any other under that path.
    Texture* add(const std::string& path, Image image);

    /// Drops the textures that only the cache holds.
    void removeUnused();
    int count() const { return static_cast<int>(textures_.size()); }

private:
    Texture* keep(const std::string& key, Texture* texture);
    Texture* keepFile(const std::string& key, std::optional<Image> image);
    Texture* findByKey(const std::string& key) const;
    void report(const std::string& key, Texture* texture);

    RetainedMap<std::string, Texture> textures_;
    std::unordered_map<std::string, std::vector<Loaded>> waiting_;
};

}  // namespace Tavin
