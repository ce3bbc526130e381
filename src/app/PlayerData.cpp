#include "app/PlayerData.h"

#include "core/services/TimeManager.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/base/Clock.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {
namespace {

/// The lottery screens compare it with today to tell that their free draws are due again.
void noteLotteryDay() {
    const int dayOfMonth = Clock::localTime(TimeManager::getInstance()->now()).tm_mday;
    UserPreferences::getInstance()->setString("choujiang", std::to_string(dayOfMonth));
}

}  // namespace

void fillOtherInfo([[maybe_unused]] JsonView data) {
    noteLotteryDay();
}

void clearPlayerData() {
    ServerManager::getInstance()->set_isReady(false);
    DataManager::getInstance()->purgeCache<PetAttributeModel>();
}

}  // namespace Quillmoor
