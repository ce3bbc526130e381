/*
 * Keeps the player's level, experience and energy, and gives energy back by a countdown. syncTimer
 * starts the countdown or sets a running one anew; its callback hands the seconds left to
 * regainEnergy, which adds energy once they are down to zero. The timer is only ever replaced
 * through set_timer, which stops the old one.
 */
#include "game/player/user/UserExperienceModel.h"

#include <algorithm>

#include "core/seams/Shell.h"
#include "core/timers/CountDownTimer.h"

namespace Quillmoor {

namespace {

constexpr double kTickSeconds = 1;
constexpr int kSecondsPerEnergy = 300;

}  // namespace

UserExperienceModel::~UserExperienceModel() {
    // The callback captures this, so a timer still running after the destructor would call into a
    // dead object.
    set_timer(nullptr);
}

bool UserExperienceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView user{value};
    exp_ = user["exp"].integer();
    maxExp_ = user["maxExp"].integer();
    level_ = user["level"].integer();
    energy_ = user["energy"].integer();
    maxEnergy_ = user["maxEnergy"].integer();
    vip_ = user["vip"].integer();
    xiaYiZhi_ = user["xiaYiZhi"].integer();
    // Reading a new record ends the old countdown; there is none until syncTimer or
    // autoRegainEnergy is called.
    set_timer(nullptr);
    return true;
}

void UserExperienceModel::set_timer(CountDownTimer* timer) {
    // Setting the timer that is already held must not stop it, hence the comparison.
    if (timer_ && timer_ != timer) timer_->stop();
    timer_ = timer;
}

int UserExperienceModel::addExp(int amount) {
    // Summed in 64 bits and then narrowed, so a large amount cannot overflow int.
    exp_ = saturated(std::int64_t{exp_} + amount);
    return exp_;
}

int UserExperienceModel::addEnergy(int amount) {
    energy_ = saturated(std::int64_t{energy_} + amount);
    return energy_;
}

bool UserExperienceModel::subEnergy(int amount) {
    if (energy_ < amount) return false;
    energy_ = saturated(std::int64_t{energy_} - amount);
    return true;
}

void UserExperienceModel::autoRegainEnergy(int secondsLeft) {
    set_timer(CountDownTimer::create(kTickSeconds, kSecondsPerEnergy, secondsLeft, true,
                                     [this](CountDownTimer* timer) { regainEnergy(timer->getCountLeft()); }));
}

void UserExperienceModel::syncTimer(int secondsLeft) {
    if (timer_) {
        timer_->resetCountLeft(secondsLeft);
    } else {
        autoRegainEnergy(secondsLeft);
    }
}

void UserExperienceModel::regainEnergy(int secondsLeft) {
    if (secondsLeft > 0) return;
    // The seconds left are 0 or negative here, and each full 300 below zero is one more point.
    // Division truncates toward zero: 0 and -299 give 1, -300 gives 2, -650 gives 3.
    const int earned = 1 - (secondsLeft / kSecondsPerEnergy);
    // Regained energy stops at the maximum: with 119 of 120, 3 earned points give 1. Energy
    // already above the maximum makes this negative, and the next line then leaves it as it is.
    const int gain = std::min(earned, saturated(std::int64_t{maxEnergy_} - energy_));
    if (gain <= 0) return;
    energy_ += gain;
    logLine("体力恢复%d点 energy = %d", gain, energy_);
    Shell::get().reloadHome();
}

}  // namespace Quillmoor
