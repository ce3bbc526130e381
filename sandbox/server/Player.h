#pragma once

#include "server/Content.h"

namespace Sandbox {

/// The resources that the rules rely on; the table "reputation" has the others.
namespace Resource {
inline constexpr int kExperience = 1;
inline constexpr int kGold = 3;
inline constexpr int kDiamonds = 4;
inline constexpr int kEnergy = 6;
inline constexpr int kTrainingPoints = 8;
}  // namespace Resource

/// One player's state during a request, in the shape in which the client is sent it.
/// Whatever the player lacks or cannot afford refuses the request. An id may be a number or its text.
class Player {
public:
    Player(Json::Value state, Content& content) : state_(std::move(state)), content_(content) {}

    /// A member of the state: "petList", "mail", "login", or "private" for what no client is sent.
    Json::Value& operator[](const std::string& member) { return state_[member]; }
    const Json::Value& state() const { return state_; }
    Json::Value& user() { return state_["user"]; }
    std::string uid() const;
    int level() const;
    /// An id that nothing of this player has had.
    std::string nextId();

    int amount(int resource);
    void gain(int resource, int amount);
    void spend(int resource, int amount);

    int itemCount(const Json::Value& itemId) const;
    void gainItem(const Json::Value& itemId, int count = 1);
    void spendItem(const Json::Value& itemId, int count = 1);
    /// Spends the tools and answers the experience that they give.
    int useExperienceItems(const Json::Value& toolId, int count);

    Json::Value& pet(const Json::Value& id);
    /// A copy of the document "pet" with a fresh id.
    Json::Value& addPet(const Json::Value& raceId);
    /// Gives the pet that species' base stats and first skill, and no stars.
    void setSpecies(Json::Value& pet, const Json::Value& raceId);
    /// Brings the pet's stats up to its level and stars.
    void growPet(Json::Value& pet);
    /// A removal ends the life of every reference into that list.
    void removePet(const Json::Value& id);

    Json::Value& equipment(const Json::Value& id);
    /// A copy of the document "equipment" with a fresh id.
    Json::Value& addEquipment(const Json::Value& templateId);
    /// Brings the piece's stats up to its level and stair.
    void growEquipment(Json::Value& piece);
    void removeEquipment(const Json::Value& id);

    /// Spends the resources and items in a list of conditions, as tables write them.
    void pay(const Json::Value& conditions, int times = 1);
    /// Gives a list of rewards, as tables write them, and answers it as a reply has to carry it: with the record of
    /// each new pet and piece of equipment.
    Json::Value grant(const Json::Value& rewards);

private:
    std::string fieldOf(int resource);
    void grantOne(const Json::Value& reward, Json::Value& granted);

    Json::Value state_;
    Content& content_;
};

}  // namespace Sandbox
