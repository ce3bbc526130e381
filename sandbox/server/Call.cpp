/*
 * Serves one request's handler: it reads parameters, hands out players and gathers events and
 * pushes. Each uid has one Player in players_, so repeated calls to player work on the same
 * object. Only finish saves those players and gives up the reply with its pushes, so a handler
 * that throws before it leaves the accounts as they were.
 */
#include "server/Call.h"

#include <fstream>
#include <sstream>

#include "server/Build.h"

namespace Sandbox {

namespace {

constexpr int kLevelGainedEvent = 1;
constexpr int kExperienceGainedEvent = 19;

// Carries surplus experience over, level by level. With exp 250, maxExp 100 and a next "roleup" of
// 200, exp becomes 150, maxExp becomes 200, and the loop ends after one level.
void fillLevels(Call& call) {
    Player& player = call.player();
    Json::Value& user = player.user();
    while (integer(user["exp"]) >= integer(user["maxExp"])) {
        const Json::Value* next = find(call.table("rolelevel"), player.level() + 1, "level");
        // Past the last row of the table the level stays, and exp may remain at or above maxExp.
        if (!next) return;
        // Must come before maxExp is replaced, as the price is that of the level being left.
        add(user["exp"], -integer(user["maxExp"]));
        add(user["level"], 1);
        user["maxExp"] = (*next)["roleup"];
        Json::Value params = object({{"level", user["level"]}, {"exp", user["exp"]}, {"maxExp", user["maxExp"]}});
        params["reward"] = player.grant((*next)["reward"]);
        call.event(kLevelGainedEvent, std::move(params));
    }
}

}  // namespace

std::string Call::text(std::string_view name, std::string_view fallback) const {
    return has(name) ? request_.parameter(name) : std::string{fallback};
}

int Call::integer(std::string_view name, int fallback) const {
    // A missing parameter is empty text, which is no number and so gives the fallback.
    return Sandbox::integer(text(name), fallback);
}

double Call::real(std::string_view name, double fallback) const {
    return Sandbox::real(text(name), fallback);
}

Json::Value Call::json(std::string_view name) const {
    return parse(text(name)).value_or(Json::Value{});
}

Player& Call::player() {
    // Checked on each call, so a handler that acts for the asking player cannot skip it.
    require(world_.accounts.isToken(text("uid"), text("token")), "the token is not that of the uid",
            Refusal::kBadToken);
    return player(text("uid"));
}

Player& Call::player(const std::string& uid) {
    // The state is looked up even when the Player exists; an unknown uid is refused here.
    return players_.try_emplace(uid, world_.accounts.state(uid), world_.content).first->second;
}

void Call::event(int type, Json::Value params) {
    events_.append(object({{"eventType", type}, {"params", std::move(params)}}));
}

void Call::gainExperience(int amount) {
    player().gain(Resource::kExperience, amount);
    // Reported before the levels are filled, so the client gets this event ahead of the level
    // events it causes.
    event(kExperienceGainedEvent, object({{"exp", amount}}));
    fillLevels(*this);
}

void Call::pushTo(const std::string& uid, int code, Json::Value payload) {
    pushes_.push_back({uid, code, std::move(payload)});
}

Outcome Call::finish() {
    for (const auto& [uid, changed] : players_) world_.accounts.save(uid, changed.state());
    return {Reply::data(std::move(data), std::move(events_)), std::move(pushes_)};
}

std::string Call::avatarAddress(const std::string& name) {
    constexpr std::string_view kAvatarFolder = "resource/images/icons/pet/";
    const std::string path = std::string{Downloads::kFolder} + "avatars/" + name + ".png";
    auto& files = world_.downloads.files;
    // A head that the package lacks is offered nowhere, and its address answers 404.
    std::ifstream picture{builtPackageFolder() / kAvatarFolder / (name + ".png"), std::ios::binary};
    // The picture is stored once per path; later calls find it among the downloads and only build
    // the address.
    if (!files.contains(path) && picture) {
        std::ostringstream bytes;
        bytes << picture.rdbuf();
        files[path] = bytes.str();
    }
    return world_.url() + "/" + path;
}

}  // namespace Sandbox
