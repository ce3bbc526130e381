#include "platform/android/TextColors.h"

#include "core/tables/ColorModel.h"
#include "core/tables/DataManager.h"
#include "engine/base/MainThread.h"

namespace Quillmoor {

TextColors::Channels TextColors::channelsOf(const std::string& colorId) {
    std::unique_lock lock{mutex_};
    if (!palette_) {
        // The main thread may be asking too.
        lock.unlock();
        Palette palette = MainThread::call(&readTable);
        lock.lock();
        palette_ = std::move(palette);
    }
    const auto found = palette_->find(colorId);
    return found != palette_->end() ? found->second : Channels{0, 0, 0};
}

TextColors::Palette TextColors::readTable() {
    Palette palette;
    for (const ColorModel* color : DataManager::getInstance()->getAll<ColorModel>()) {
        palette[color->id()] = {color->r(), color->g(), color->b()};
    }
    return palette;
}

}  // namespace Quillmoor
