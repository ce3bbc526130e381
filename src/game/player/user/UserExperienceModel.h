#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class CountDownTimer;

/// The player's level, experience and VIP level, and the energy that comes back with time.
class UserExperienceModel : public Record<UserExperienceModel> {
public:
    ~UserExperienceModel() override;

    bool initWithJson(const Json::Value& value) override;

    int exp() const { return exp_; }
    void set_exp(int exp) { exp_ = exp; }
    int maxExp() const { return maxExp_; }
    void set_maxExp(int maxExp) { maxExp_ = maxExp; }
    int level() const { return level_; }
    void set_level(int level) { level_ = level; }
    int energy() const { return energy_; }
    void set_energy(int energy) { energy_ = energy; }
    int maxEnergy() const { return maxEnergy_; }
    void set_maxEnergy(int maxEnergy) { maxEnergy_ = maxEnergy; }
    /// The chivalry points that helping others earns.
    int xiaYiZhi() const { return xiaYiZhi_; }
    void set_xiaYiZhi(int points) { xiaYiZhi_ = points; }
    int vip() const { return vip_; }
    void set_vip(int vip) { vip_ = vip; }

    /// Counts down to the next point of energy; null until the server has said when that is.
    CountDownTimer* timer() const { return timer_; }
    /// Stops the timer that it replaces.
    void set_timer(CountDownTimer* timer);

    // Both answer the new amount. Energy may pass its maximum.
    int addExp(int amount);
    int addEnergy(int amount);
    /// False, with nothing spent, when there is too little.
    bool subEnergy(int amount);

    /// Starts a new timer whose first point comes in that many seconds.
    void autoRegainEnergy(int secondsLeft);
    /// The same, but a timer that runs already is set anew.
    void syncTimer(int secondsLeft);

private:
    void regainEnergy(int secondsLeft);

    int exp_ = 0;
    int maxExp_ = 0;
    int level_ = 0;
    int energy_ = 0;
    int maxEnergy_ = 0;
    int vip_ = 0;
    int xiaYiZhi_ = 0;
    Retained<CountDownTimer> timer_;
};

}  // namespace Quillmoor
