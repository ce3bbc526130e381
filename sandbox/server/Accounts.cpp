/*
 * Keeps accounts in memory as JSON states by uid, loaded from the folder at the start and written
 * back when a save changes one. A username leads to a uid through open or uidOf, and the uid leads
 * to the state, the password check and the token. Tokens live in memory alone, so a restart
 * forgets them. Nothing here locks, so callers must take turns.
 */
#include "server/Accounts.h"

#include <random>

#include "server/Content.h"
#include "server/Data.h"
#include "server/Refusal.h"
#include "server/Wire.h"

namespace Sandbox {

namespace {

constexpr std::size_t kFirstUid = 1001;

std::string randomText() {
    std::random_device source;
    std::string digits;
    for (int draw = 0; draw < 4; ++draw) digits += std::to_string(source());
    return Wire::md5(digits);
}

}  // namespace

Accounts::Accounts(std::filesystem::path folder, Content& content) : folder_(std::move(folder)), content_(content) {
    // With the error code, a missing folder gives no entries instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator{folder_, ignored}) {
        const std::filesystem::path& file = entry.path();
        // "1001.json" becomes uid "1001". A draft left by an interrupted write ends in ".draft"
        // and is passed over.
        if (file.extension() == ".json") states_[file.stem()] = readJsonFile(file);
    }
}

std::string Accounts::uidOf(const std::string& username) const {
    for (const auto& [uid, state] : states_) {
        if (text(state["private"]["username"]) == username) return uid;
    }
    return {};
}

std::string Accounts::open(const std::string& username) {
    if (std::string known = uidOf(username); !known.empty()) return known;
    // Takes the first free number: with 1001 and 1002 in use, the new uid is 1003.
    std::size_t number = kFirstUid;
    while (states_.contains(std::to_string(number))) ++number;
    std::string uid = std::to_string(number);

    Json::Value state = content_.startingPlayer(username);
    state["user"]["id"] = uid;
    // Merged, not assigned, so that other private members of the starting player survive.
    merge(state["private"], object({{"username", username}, {"hasRole", content_.hasStartingPlayer(username)}}));
    save(uid, std::move(state));
    return uid;
}

bool Accounts::tryPassword(const std::string& uid, const std::string& password) {
    // A copy, because save compares it with the stored state and would skip a change made in
    // place.
    Json::Value changed = state(uid);
    Json::Value& kept = changed["private"]["password"];
    if (!kept.isNull()) return text(kept["digest"]) == Wire::sha256(text(kept["salt"]) + password);
    const std::string salt = randomText();
    kept = object({{"salt", salt}, {"digest", Wire::sha256(salt + password)}});
    save(uid, std::move(changed));
    return true;
}

const std::string& Accounts::tokenOf(const std::string& uid) {
    // An existing token is kept and the fresh text dropped, so a uid has one token per run.
    return tokens_.try_emplace(uid, randomText()).first->second;
}

bool Accounts::isToken(const std::string& uid, const std::string& token) const {
    const auto found = tokens_.find(uid);
    return found != tokens_.end() && found->second == token;
}

const Json::Value& Accounts::state(const std::string& uid) const {
    const auto found = states_.find(uid);
    require(found != states_.end(), "there is no player " + uid);
    return found->second;
}

void Accounts::save(const std::string& uid, Json::Value state) {
    if (states_[uid] == state) return;
    // The file comes first: if writing throws, the new state does not reach memory either.
    if (!folder_.empty()) writeFile(folder_ / (uid + ".json"), written(state));
    states_[uid] = std::move(state);
}

}  // namespace Sandbox
