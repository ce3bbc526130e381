#pragma once

#include <map>

#include "core/Engine.h"

namespace Quillmoor {

/// Downloads pictures into the cache folder, each once.
class RemoteImageManager : public Singleton<RemoteImageManager> {
public:
    /// Takes the picture's file, or the empty text when there is no picture.
    using Callback = std::function<void(const std::string& path)>;

    /// Calls back at once unless the picture has to be downloaded. A `url` without "http" names a local file.
    void loadImage(const std::string& url, Callback callback);

private:
    void download(const std::string& url, const std::string& path, Callback callback);

    std::map<std::string, std::string> pathsByUrl_;
};

}  // namespace Quillmoor
