/*
 * Raises pets in level, stars or species and lists the ones owned. Both ways of gaining experience
 * end in gainExperience, which carries out the level changes and announces them. Advancing and
 * evolving may first use up another pet that the request selects, then charge the cost and change
 * the pet.
 */
#include "server/Call.h"

namespace Sandbox {
namespace {

constexpr int kMostStars = 7;
constexpr int kQualities = 6;
constexpr int kPetUpgradedEvent = 2;
constexpr int kPetsDeletedEvent = 13;

/// Spends the pet that the player picked, if any.
void spendSelectedPet(Call& call) {
    const std::string id = call.text("selectedId");
    if (id.empty()) return;
    // Neither the pet being raised nor one that stands in the lineup can be used up.
    require(id != call.text("pid") && integer(call.player().pet(id)["up"]) == 0, "不能消耗這隻精靈");
    call.player().removePet(id);
    call.event(kPetsDeletedEvent, array({id}));
}

void answerWithPet(Call& call, Json::Value& pet) {
    call.player().growPet(pet);
    call.data["pet"] = pet;
}

void gainExperience(Call& call, Json::Value& pet, int amount) {
    const int oldLevel = integer(pet["level"]);
    add(pet["exp"], amount);
    // Carries surplus over levels: 250 experience at a maximum of 100 leaves 150, and against a
    // next maximum of 120 leaves 30, two levels up. It stops at the player's level.
    while (integer(pet["exp"]) >= integer(pet["maxExp"]) && integer(pet["level"]) < call.player().level()) {
        add(pet["exp"], -integer(pet["maxExp"]));
        pet["maxExp"] = call.row("petlevelup", add(pet["level"], 1))["petexp"];
    }
    // At the player's level the surplus is cut to one full bar, so 500 against a maximum of 120 is
    // kept as 120.
    pet["exp"] = std::min(integer(pet["exp"]), integer(pet["maxExp"]));
    if (integer(pet["level"]) > oldLevel) call.event(kPetUpgradedEvent, object({{"pid", pet["id"]}}));
    answerWithPet(call, pet);
}

void upgrade(Call& call) {
    Json::Value& pet = call.player().pet(call.text("pid"));
    require(integer(pet["level"]) < call.player().level(), "精靈等級不能超過訓練師");
    call.player().spend(Resource::kGold, integer(pet["maxExp"]));
    // Fills just what is missing, so the pet gains one level and starts it at 0.
    gainExperience(call, pet, integer(pet["maxExp"]) - integer(pet["exp"]));
}

void feedExperience(Call& call) {
    const int amount = call.player().useExperienceItems(call.text("id"), call.integer("number"));
    gainExperience(call, call.player().pet(call.text("pid")), amount);
}

void advance(Call& call) {
    spendSelectedPet(call);
    // Looked up after the spending, since removing a pet from the list can invalidate an earlier
    // reference.
    Json::Value& pet = call.player().pet(call.text("pid"));
    const int stars = integer(pet["stair"]);
    require(stars < kMostStars, "已經是最高星級");
    // Each star count has a block of six rows: 2 stars and quality 3 read row 15.
    const Json::Value& step = call.row("petgrow", stars * kQualities + integer(call.row("pet", pet["pid"])["quality"]));
    require(step["costpet"].empty() || !call.text("selectedId").empty(), "請選擇要消耗的精靈");
    call.player().pay(step["cost"]);
    add(pet["stair"], 1);
    answerWithPet(call, pet);
}

void evolve(Call& call) {
    spendSelectedPet(call);
    Json::Value& pet = call.player().pet(call.text("pid"));
    require(integer(pet["stair"]) == kMostStars, "7星精靈才可進化");
    require(contains(call.row("pet", pet["pid"])["evolutionnext"], call.text("nid")), "不能進化成這種精靈");
    // The cost comes from the row of the species to become, not of the present one.
    call.player().pay(call.row("pet", call.text("nid"))["evolution"]);
    call.player().setSpecies(pet, call.text("nid"));
    call.data["pet"] = pet;
}

/// The species that the player has owned, for the handbook: those of the pets in the bag, each once.
void answerAtlas(Call& call) {
    Json::Value atlas{Json::arrayValue};
    for (const Json::Value& pet : call.player()["petList"]) {
        if (const int species = integer(pet["pid"]); !contains(atlas, species)) atlas.append(species);
    }
    call.data["atlas"] = atlas;
}

}  // namespace

void addPetsHandlers(Routes& routes) {
    routes.add("pet/get", [](Call& call) { call.data["petList"] = call.player()["petList"]; });
    routes.add("pet/upgrade", upgrade);
    routes.add("pet/addexpbytool", feedExperience);
    routes.add("pet/advance", advance);
    routes.add("pet/evolution", evolve);
    routes.add("atlas/all", answerAtlas);
}

}  // namespace Sandbox
