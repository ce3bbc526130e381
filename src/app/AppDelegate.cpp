/*
 * Starts the game at launch, stops the animation and stores the time when the app goes to the
 * background, and on return compares that time with the clock to decide whether the player is
 * logged out.
 */
#include "app/AppDelegate.h"

#include <cstdlib>

#include "app/AppController.h"
#include "core/storage/UserPreferences.h"
#include "engine/base/Clock.h"
#include "game/map/MapManager.h"

namespace Quillmoor {
namespace {

constexpr const char* kLeftAt = "TimeEnterBackground";
/// In seconds. Whoever stays away for longer is logged out.
constexpr std::time_t kLongestAbsence = 1800;
constexpr double kLogoutDelay = 0.5;

bool wasAwayTooLong() {
    const std::string leftAt = UserPreferences::getInstance()->getSharedString(kLeftAt);
    // Left at 10000, a return at 11800 compares 10000 with 10000 and is still in time; at 11801
    // the player is logged out.
    return std::strtoll(leftAt.c_str(), nullptr, 10) < Clock::now() - kLongestAbsence;
}

}  // namespace

bool AppDelegate::onLaunch() {
    AppController::getInstance()->initializeGame();
    return true;
}

void AppDelegate::onBackground() {
    Stage::getInstance()->stopAnimation();
    AppController::getInstance()->set_notify(true);
    UserPreferences::getInstance()->setSharedString(kLeftAt, std::to_string(Clock::now()));
}

void AppDelegate::onForeground() {
    Stage::getInstance()->startAnimation();
    if (!wasAwayTooLong()) return;
    MapManager::getInstance()->exitLBS(false);
    Scheduler::getInstance()->once(this, "logout", kLogoutDelay, [] { AppController::getInstance()->logout(); });
}

}  // namespace Quillmoor
