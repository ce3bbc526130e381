#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace Quillmoor {

/// A copy of the colour table for Java's text views, so that drawing a text does not wait for the game's next frame.
class TextColors : public Tavin::Singleton<TextColors> {
public:
    /// Red, green and blue.
    using Channels = std::vector<std::int32_t>;

    /// Black for an id without a row. Any thread may ask; the first question waits for the main one to read the table.
    Channels channelsOf(const std::string& colorId);

private:
    using Palette = std::map<std::string, Channels>;

    static Palette readTable();

    std::mutex mutex_;
    std::optional<Palette> palette_;
};

}  // namespace Quillmoor
