/*
 * Answers with the bag and turns chips into a skill book or a pet: the request's id picks a row,
 * the row's amount of chips is spent, and the returned row names what the player gets.
 */
#include "server/Call.h"

namespace Sandbox {

namespace {

const Json::Value& spendChips(Call& call, const std::string& table) {
    const Json::Value& chip = call.row(table, call.text("id"));
    call.player().spendItem(chip["id"], integer(chip["amount"]));
    return chip;
}

void composeBook(Call& call) {
    constexpr int kItemReward = 2;
    call.data["reward"] =
        call.player().grant(array({array({kItemReward, spendChips(call, "skillchip")["skillbook"], 1})}));
}

}  // namespace

void addItemsHandlers(Routes& routes) {
    routes.add("item/all", [](Call& call) { call.data["item"] = call.player()["item"]; });
    routes.add("item/mergeskillbook", composeBook);
    routes.add("pet/merge",
               [](Call& call) { call.data["pet"] = call.player().addPet(spendChips(call, "petchip")["pet"]); });
}

}  // namespace Sandbox
