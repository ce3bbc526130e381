#pragma once

#include "core/Engine.h"

namespace Tavin {
class Texture;
}

namespace Quillmoor {

/// Loads the pictures that ship inside an XorEnvelope.
class EncryptManager : public Singleton<EncryptManager> {
public:
    /// Whether the path names such a picture.
    static bool checkFileName(const std::string& path) { return path.find(".gc") != std::string::npos; }

    /// The texture that the cache has under the path, else the deciphered picture, which is cached.
    /// Null for an ordinary picture that is not cached, and for a missing or damaged file.
    Texture* loadTexture(const std::string& path);
};

}  // namespace Quillmoor
