#include "core/utils/EncryptManager.h"

#include "core/utils/Encoding.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace Quillmoor {

Texture* EncryptManager::loadTexture(const std::string& path) {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture* cached = cache->find(path)) return cached;
    if (!checkFileName(path)) return nullptr;

    std::optional<Image> image = Image::decode(Utils::Encoding::decrypt(Files::read(path).value_or("")));
    if (image) return cache->add(path, std::move(*image));
    logLine("[Error][EncryptManager::loadTexture] Cannot read %s", path);
    return nullptr;
}

}  // namespace Quillmoor
