/*
 * Creates the player's role, sends their stored state to the client and records small changes to
 * it. The state goes out in two replies: the first holds all but the private part and the members
 * of one list, the second brings that list. A role must exist before the first reply is given, and
 * creating one marks it in the private part.
 */
#include <array>

#include "server/Call.h"

namespace Sandbox {

namespace {

/// The members of a player's state that "user/otherInfo" sends and "user/init" does not.
constexpr std::array kSentLater{
    "formation", "mail",         "item",        "equipments",   "achievement",    "message",         "ocean",
    "mountain",  "arenaMallIds", "taskMallIds", "trialMallIds", "diamondMallIds", "timeboundlottery"};
// These are in the "user/init" reply as well, which leaves out just "private" and the members of
// kSentLater.
constexpr std::array kSentTwice{"login", "draw"};

constexpr int kFirstLineupPosition = 1;
constexpr int kGuideStepEvent = 17;

void createRole(Call& call) {
    Player& player = call.player();
    // A client that lost the first reply asks again, and must not be given a second pet.
    if (integer(player["private"]["hasRole"]) != 0) return;
    require(!call.text("username").empty(), "請輸入角色名");
    player["private"]["hasRole"] = true;
    merge(player.user(),
          object({{"name", call.text("username")}, {"sex", call.integer("sex", 1)}, {"registerTime", call.now()}}));
    // Without a "pid" the role is made, but the pet list stays as it was.
    if (call.integer("pid") == 0) return;
    player.user()["masterPid"] = call.integer("pid");
    // Emptied first, so that the chosen pet is the whole list.
    player["petList"] = array();
    player.addPet(call.integer("pid"))["up"] = kFirstLineupPosition;
}

void sendPlayer(Call& call) {
    Player& player = call.player();
    require(integer(player["private"]["hasRole"]) != 0, "角色不存在");
    player.user()["lastLoginTime"] = call.now();
    // A copy, so the removals below leave the player's own state whole.
    call.data = player.state();
    call.data.removeMember("private");
    for (const char* member : kSentLater) call.data.removeMember(member);
}

void sendTheRest(Call& call) {
    const Json::Value& state = call.player().state();
    // Copied before the messages are emptied below, so this reply still carries them.
    for (const char* member : kSentLater) call.data[member] = state[member];
    for (const char* member : kSentTwice) call.data[member] = state[member];
    // The client keeps the messages from here on.
    call.player()["message"] = array();
}

void finishGuideStep(Call& call) {
    Json::Value& finished = call.player()["guide"];
    // A step finished twice is listed once, but its event goes out each time.
    if (!contains(finished, call.text("id"))) finished.append(call.text("id"));
    call.event(kGuideStepEvent, object({{"gid", call.integer("id")}}));
}

void changePicture(Call& call) {
    require(!call.text("icon").empty(), "請選擇頭像");
    call.data["icon"] = call.player().user()["icon"] = call.text("icon");
}

void keepLog(Call& call) {
    const std::filesystem::path& folder = call.world().dataFolder;
    // With no data folder the log is dropped without an error.
    if (!folder.empty()) writeFile(folder / "logs" / (call.player().uid() + ".log"), call.text("data"));
}

}  // namespace

void addUserHandlers(Routes& routes) {
    routes.add("user/create", createRole);
    routes.add("user/init", sendPlayer);
    routes.add("user/otherInfo", sendTheRest);
    // Without a "cd" the client keeps to its own setting.
    routes.add("user/energyCD", [](Call&) {});
    routes.add("user/guideFinished", finishGuideStep);
    routes.add("user/icon", changePicture);
    routes.add("saveAppLog", keepLog);
}

}  // namespace Sandbox
