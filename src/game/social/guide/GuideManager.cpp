/*
 * Keeps the finished guide steps and decides whether a step may be offered. Ids arrive through
 * `addGuide` and `finishGuide`, both into one set, with ranges kept beside it. `finishGuide`
 * records the step first and then posts the message and sends the request on the main thread, so
 * listeners that ask again already find it finished.
 */
#include "game/social/guide/GuideManager.h"

#include <algorithm>

#include "core/notifications/ObserverManager.h"
#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "engine/base/MainThread.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/events/EventManager.h"
#include "game/social/guide/GuideModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

using Utils::String::toInt;

constexpr char kSeparator = '-';

void reportFinished(const std::string& id) {
    const auto onReply = [](NetworkResponse* reply) { EventManager::createWithJson(reply->events())->processEvents(); };
    NetworkManager::getInstance()->get("user/guideFinished", {{"id", id}}, onReply, NetworkManager::kKeepEvents);
}

}  // namespace

void GuideManager::postMessage() {
    ObserverManager::postMessage(messageKey());
}

bool GuideManager::isGuideFinished(const std::string& id) const {
    const int number = toInt(id);
    const auto holdsNumber = [number](Range range) { return range.first <= number && number <= range.last; };

    const std::lock_guard lock{mutex_};
    if (finished_.contains(id)) return true;
    // The text must be the plain form of the number: the range 101-104 covers "102" but not "0102"
    // or "102a".
    return id == std::to_string(number) && std::any_of(finishedRanges_.begin(), finishedRanges_.end(), holdsNumber);
}

bool GuideManager::isAvailable(const std::string& id) const {
    const GuideModel* step = findRow<GuideModel>(id);
    if (!step) {
        logLine("[Error] Cannot find guide model, id = %s", id);
        return false;
    }
    return !isGuideFinished(id) && ConditionList::passes(step->pickCondition());
}

void GuideManager::addGuide(const std::string& text) {
    std::vector<std::string> pieces = Utils::String::split(text, kSeparator);
    // Empty pieces go before the count below is taken, so "5-" is the single step 5 and no range.
    if (pieces.size() > 1) std::erase(pieces, "");

    const std::lock_guard lock{mutex_};
    finished_.insert(pieces.begin(), pieces.end());
    if (pieces.size() == 2) finishedRanges_.push_back({toInt(pieces[0]), toInt(pieces[1])});
}

void GuideManager::finishGuide(const std::string& id) {
    {
        // Released before the task is handed over, since listeners may call `isGuideFinished`,
        // which locks the same non-recursive mutex.
        const std::lock_guard lock{mutex_};
        finished_.insert(id);
    }
    MainThread::run([id] {
        postMessage();
        reportFinished(id);
    });
}

void GuideManager::clear() {
    const std::lock_guard lock{mutex_};
    finished_.clear();
    finishedRanges_.clear();
}

}  // namespace Quillmoor
