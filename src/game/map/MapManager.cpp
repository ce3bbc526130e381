#include "game/map/MapManager.h"

#include "core/tables/SettingModel.h"

namespace Quillmoor {
namespace {

constexpr SettingId kSweep{10093};

}  // namespace

bool MapManager::init() {
    mode_ = Mode::Physical;
    return true;
}

MapManager::Location MapManager::physicalPos() const {
    const std::scoped_lock lock{positionLock_};
    return physicalPos_;
}

MapManager::Location MapManager::virtualPos() const {
    const std::scoped_lock lock{positionLock_};
    return virtualPos_;
}

MapManager::Location MapManager::location() const {
    const std::scoped_lock lock{positionLock_};
    return mode_ == Mode::Virtual ? virtualPos_ : physicalPos_;
}

int MapManager::sweepLevel() {
    return SettingModel::paramsOf(kSweep)[0][2].integer();
}

}  // namespace Quillmoor
