/*
 * Fetches the draw state into the cached `LotteryModel` rows and checks those rows for a free draw
 * that is due.
 */
#include "game/social/lottery/LotteryManager.h"

#include "core/services/TimeManager.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "engine/base/Clock.h"
#include "game/social/lottery/LotteryModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

void LotteryManager::downloadLotteryInfo(Callback callback) {
    NetworkManager::getInstance()->get("draw/info", {}, [callback = std::move(callback)](NetworkResponse* reply) {
        const JsonView data = reply->data();
        if (!data.isNull()) {
            // By the device's clock, where the shell's note after "user/otherInfo" takes the server's.
            const int dayOfMonth = Clock::localTime(Clock::now()).tm_mday;
            UserPreferences::getInstance()->setString(kDrawDayKey, std::to_string(dayOfMonth));
            // Comes before the callback, which can thus already ask `hasFreeItem` about the new
            // counters.
            LotteryModel::readDrawState(data);
        }
        if (callback) callback(!data.isNull(), reply->message());
    });
}

bool LotteryManager::hasFreeItem() const {
    const std::time_t now = TimeManager::getInstance()->now();
    for (const char* id : kFreeDrawKinds) {
        const LotteryModel* kind = findRow<LotteryModel>(std::string{id});
        // `canFree` also holds while the next free draw lies ahead, hence the time check: a draw
        // due at 1000 counts from 1000 on, not at 999.
        if (kind && kind->canFree() && kind->nextFreeTime() <= now) return true;
    }
    return false;
}

}  // namespace Quillmoor
