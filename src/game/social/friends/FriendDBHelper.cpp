/*
 * Stores chat contacts as rows of a local table and reads them back. The methods that write a
 * record first check that it is a FriendModel and return false if not, then address its row by a
 * key joined from contact and owner. Queries and removal pass kTable to the base class, which
 * gives it the table's name, the order and the function that turns a row into a contact.
 */
#include "game/social/friends/FriendDBHelper.h"

#include "core/storage/DBManager.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {
namespace {

// These are column positions, and insert names no columns in its statement, so this order and the
// order of its values must change together.
enum Column { kKey, kUid, kName, kIcon, kLevel, kVip, kSessionTime, kOwner };

/// Without a separator, as the rows on the players' devices have it.
std::string keyOf(const FriendModel& contact) {
    return contact.id() + contact.owner();
}

bool hasRow(const FriendModel& contact) {
    auto rows = DBManager::getInstance()->query("select id from user where id = ?", {keyOf(contact)});
    // A query that yields no result object also counts as no row, and update then tries an insert.
    return rows && rows->nextRow();
}

BasicModel* readContact(const SqlStatement& row) {
    FriendModel* contact = FriendModel::create();
    // The id comes from the plain uid column, not from the key: keyOf appends the owner again, so
    // an id read from the key would carry the owner twice in later writes.
    contact->set_id(row.text(kUid));
    contact->set_name(row.text(kName));
    contact->set_icon(row.text(kIcon));
    contact->set_level(row.integer(kLevel));
    contact->set_vip(row.integer(kVip));
    contact->set_sessionTime(row.integer(kSessionTime));
    contact->set_owner(row.text(kOwner));
    return contact;
}

}  // namespace

const BasicDBHelper::Table FriendDBHelper::kTable{"user", "sessiontime asc", readContact};

bool FriendDBHelper::insert(BasicModel* record) {
    const auto* contact = dynamic_cast<FriendModel*>(record);
    if (!contact) return false;
    return DBManager::getInstance()->insert(
        "insert into user values (?, ?, ?, ?, ?, ?, ?, ?)",
        {keyOf(*contact), contact->id(), contact->name(), contact->icon(), contact->level(), contact->vip(),
         contact->sessionTime(), contact->owner()});
}

bool FriendDBHelper::update(BasicModel* record) {
    const auto* contact = dynamic_cast<FriendModel*>(record);
    if (!contact) return false;
    // An SQL update that matches no row changes nothing, so a new contact has to be detected
    // first.
    if (!hasRow(*contact)) return insert(record);
    return DBManager::getInstance()->update(
        "update user set name = ?, icon = ?, level = ?, vip = ?, sessiontime = ? where id = ?",
        {contact->name(), contact->icon(), contact->level(), contact->vip(), contact->sessionTime(), keyOf(*contact)});
}

bool FriendDBHelper::updateSessionTime(BasicModel* record) {
    const auto* contact = dynamic_cast<FriendModel*>(record);
    if (!contact) return false;
    // Unlike update, this does not insert: for a contact without a row the statement matches
    // nothing.
    return DBManager::getInstance()->update("update user set sessiontime = ? where id = ?",
                                            {contact->sessionTime(), keyOf(*contact)});
}

BasicDBHelper::Records FriendDBHelper::queryByCondition(const std::string& condition, const SqlValues& values,
                                                        int limit) {
    return selectOwned(kTable, condition, values, limit);
}

bool FriendDBHelper::remove(const std::string& condition, const SqlValues& values) {
    return removeFrom(kTable, condition, values);
}

}  // namespace Quillmoor
