#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class PetModel;

/// A friend who offers a pet for one of the player's battles.
class FriendHelpModel : public Record<FriendHelpModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Null when the friend offers none.
    PetModel* bestPet() const { return bestPet_; }

    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon) { icon_ = std::move(icon); }
    int level() const { return level_; }
    void set_level(int level) { level_ = level; }
    int vip() const { return vip_; }
    void set_vip(int vip) { vip_ = vip; }
    int flower() const { return flower_; }
    void set_flower(int flag) { flower_ = flag; }
    int battle() const { return battle_; }
    void set_battle(int flag) { battle_ = flag; }
    int flowerNum() const { return flowerNum_; }
    void set_flowerNum(int count) { flowerNum_ = count; }
    /// The time from which the friend can help again.
    int help() const { return help_; }
    void set_help(int time) { help_ = time; }

private:
    Retained<PetModel> bestPet_;
    std::string icon_;
    int level_ = 0;
    int vip_ = 0;
    int flower_ = 0;
    int battle_ = 0;
    int flowerNum_ = 0;
    int help_ = 0;
};

}  // namespace Quillmoor
