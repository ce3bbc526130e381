#pragma once

#include "game/social/bosses/BossModel.h"

namespace Quillmoor {

class UnionBossConfigModel;

/// What a guild boss and a guild monster share. The guild scripts hand in its pets as a JSON array and set the rest.
class GuildFoeModel : public BossBase {
public:
    /// The array of pets alone, so the id and the name stay empty.
    bool initWithJson(const Json::Value& value) override;
    /// Takes the whole array as the pets.
    void updateWithJson(const Json::Value& value);
};

/// The boss that a guild fights together.
class UnionBossModel : public Record<UnionBossModel, GuildFoeModel> {
public:
    UnionBossConfigModel* config() const { return config_; }
    /// Kept, since the scripts may hand in a row that no table holds.
    void set_config(UnionBossConfigModel* config);

private:
    Retained<UnionBossConfigModel> config_;
};

/// The guild's beast, which has no row of its own.
class UnionMonsterModel : public Record<UnionMonsterModel, GuildFoeModel> {};

/// Keeps the one guild foe of its kind that the guild scripts last handed in.
template <class Model>
class GuildFoeHolder : public Object {
public:
    /// False for null; otherwise the foe of the array of pets takes the place of the last.
    bool initWithJson(const Json::Value& value) {
        if (value.isNull()) return false;
        bossModel_ = Model::createWithJson(value);
        return true;
    }
    /// False, with nothing changed, when the text is not JSON.
    bool initWithString(const std::string& text) {
        const auto value = parseJson(text);
        return value && initWithJson(*value);
    }

    /// Null until the scripts hand one in.
    Model* getBoss() const { return bossModel_; }
    Model* bossModel() const { return bossModel_; }
    void set_bossModel(Model* model) { bossModel_ = model; }

private:
    Retained<Model> bossModel_;
};

class UnionBossManager : public GuildFoeHolder<UnionBossModel>, public Singleton<UnionBossManager> {};

class UnionMonsterManager : public GuildFoeHolder<UnionMonsterModel>, public Singleton<UnionMonsterManager> {};

}  // namespace Quillmoor
