/*
 * Registers the friend data classes and adds the friend operations to the user manager.
 * bindFriends is the entry point: it runs the file-local bindContacts for the user manager and
 * FriendModel, then registers the help, event and flower records itself. Three of the four records
 * also get an addTableGetter call, which publishes a named getter beside the class. No state is
 * kept here; the module passed in receives everything.
 */
#include "bindings/Tables.h"
#include "engine/scene/Node.h"
#include "game/pets/PetModel.h"
#include "game/player/UserManager.h"
#include "game/social/friends/FriendHelpModel.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/friends/FriendTables.h"

namespace Quillmoor {
namespace {

void bindContacts(Module& qm) {
    // Uses extend rather than add and passes no class name: the friend methods join the existing
    // UserManager entry instead of creating a second one.
    qm.extend<UserManager>()
        .method("loadFriends", &UserManager::loadFriends)
        .method("getFriend", &UserManager::getFriend)
        .method("getFriendList", &UserManager::getFriendList)
        .method("addFriend", &UserManager::addFriend)
        .method("updateFriend", &UserManager::updateFriend)
        .method("updateSessionTime", &UserManager::updateSessionTime);

    // Everything in this chain except update is a getter and setter pair, so assigning lng, for
    // instance, calls set_lng.
    addRecord<FriendModel>(qm, "FriendModel")
        .property("icon", &FriendModel::icon, &FriendModel::set_icon)
        .property("level", &FriendModel::level, &FriendModel::set_level)
        .property("sex", &FriendModel::sex, &FriendModel::set_sex)
        .property("vip", &FriendModel::vip, &FriendModel::set_vip)
        .property("city", &FriendModel::city, &FriendModel::set_city)
        .property("owner", &FriendModel::owner, &FriendModel::set_owner)
        .property("chatType", &FriendModel::chatType, &FriendModel::set_chatType)
        .property("sessionTime", &FriendModel::sessionTime, &FriendModel::set_sessionTime)
        .property("isFlower", &FriendModel::isFlower, &FriendModel::set_isFlower)
        .property("isBattle", &FriendModel::isBattle, &FriendModel::set_isBattle)
        .property("help", &FriendModel::help, &FriendModel::set_help)
        .property("friendship", &FriendModel::friendship, &FriendModel::set_friendship)
        .property("invited", &FriendModel::invited, &FriendModel::set_invited)
        .property("lng", &FriendModel::lng, &FriendModel::set_lng)
        .property("lat", &FriendModel::lat, &FriendModel::set_lat)
        .property("pid", &FriendModel::pid, &FriendModel::set_pid)
        .property("lasttime", &FriendModel::lasttime, &FriendModel::set_lasttime)
        .property("lastcity", &FriendModel::lastcity, &FriendModel::set_lastcity)
        .method("update", &FriendModel::update);
    // The type is a template argument and the public name is a separate string, so the two have to
    // be kept in step by hand. Copying this line for another model and changing only one of them
    // would still compile.
    addTableGetter<FriendModel>(qm, "getFriendModel");
}

}  // namespace

void bindFriends(Module& qm) {
    bindContacts(qm);

    // bestPet is a method with no setter, while the other members listed here can be assigned.
    addRecord<FriendHelpModel>(qm, "FriendHelpModel")
        .property("icon", &FriendHelpModel::icon, &FriendHelpModel::set_icon)
        .property("level", &FriendHelpModel::level, &FriendHelpModel::set_level)
        .property("vip", &FriendHelpModel::vip, &FriendHelpModel::set_vip)
        .property("flower", &FriendHelpModel::flower, &FriendHelpModel::set_flower)
        .property("battle", &FriendHelpModel::battle, &FriendHelpModel::set_battle)
        .property("flowerNum", &FriendHelpModel::flowerNum, &FriendHelpModel::set_flowerNum)
        .property("help", &FriendHelpModel::help, &FriendHelpModel::set_help)
        .method("bestPet", &FriendHelpModel::bestPet);

    // Registered through methods only, with no setters, so these entries let a caller read an
    // event but not assign to it. SendFlowerModel below follows the same pattern.
    addRecord<FriendEventModel>(qm, "FriendEventModel")
        .method("limit", &FriendEventModel::limit)
        .method("icon", &FriendEventModel::icon)
        .method("bubbleIcon", &FriendEventModel::bubbleIcon)
        .method("pic", &FriendEventModel::pic);
    addTableGetter<FriendEventModel>(qm, "getFriendEventModel");

    addRecord<SendFlowerModel>(qm, "SendFlowerModel")
        .method("cost", &SendFlowerModel::cost)
        .method("energy", &SendFlowerModel::energy)
        .method("flower", &SendFlowerModel::flower)
        .method("icon", &SendFlowerModel::icon);
    addTableGetter<SendFlowerModel>(qm, "getSendFlowerModel");
}

}  // namespace Quillmoor
