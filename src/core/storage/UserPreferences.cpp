#include "core/storage/UserPreferences.h"

#include <utility>

#include "core/tables/DataManager.h"
#include "core/utils/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/KeyStore.h"

namespace Quillmoor {
namespace {

constexpr const char* kCurrentUid = "currentUid";
constexpr const char* kSealed = "sealed";

/// Puts what `convert` answers in the place of each player's secrets; null removes the secret.
Json::Value withSecrets(Json::Value root, Json::Value (*convert)(JsonView secret)) {
    for (Json::Value& player : root) {
        for (const char* key : {"password", "token"}) {
            if (!JsonView{player}.has(key)) continue;
            player[key] = convert(player[key]);
            if (player[key].isNull()) player.removeMember(key);
        }
    }
    return root;
}

/// A secret that cannot be sealed stays out of the file, and so lasts for this run only.
Json::Value sealed(JsonView secret) {
    if (!secret.isText()) return secret;
    Json::Value envelope;
    if (const auto text = KeyStore{}.seal(secret.text())) envelope[kSealed] = *text;
    return envelope;
}

/// Older files hold their secrets as plain texts.
Json::Value opened(JsonView secret) {
    if (!secret.has(kSealed)) return secret;
    const auto text = KeyStore{}.open(secret[kSealed].text());
    return text ? Json::Value{*text} : Json::Value{};
}

/// The next write replaces a file that does not parse, so its bytes, every player's settings among them, stay under a
/// name of their own until the next such start. Answers the line to log about it.
std::string keepDamaged(const std::string& file, const std::string& text) {
    const std::string copy = file + ".damaged";
    if (Files::write(copy, text, Files::Access::OwnerOnly)) {
        return formatText("[Warning][UserPreferences::init] %s does not parse: kept as %s, started afresh", file, copy);
    }
    return formatText("[Error][UserPreferences::init] %s does not parse, and keeping it as %s failed: started afresh",
                      file, copy);
}

}  // namespace

// Nothing here may log: the run log asks for the preferences.
bool UserPreferences::init() {
    const std::string file = configFile();
    const std::string text = Files::read(file).value_or("");
    if (const auto root = parseJson(text); root && text.starts_with('{')) {
        root_ = withSecrets(*root, opened);
    } else if (!text.empty()) {
        damage_ = keepDamaged(file, text);
    }
    currentUid_ = JsonView{root_}[kCurrentUid].text("default");
    return true;
}

void UserPreferences::logDamage() {
    if (!damage_) return;
    // Taken first, because the line may begin the run log, which writes here.
    const std::string line = *std::exchange(damage_, std::nullopt);
    logLine("%s", line);
}

std::string UserPreferences::configFile() const {
    std::string file = Utils::Path::fileIn(DataManager::getInstance()->configPath(), "UserPreferences.conf");
    if (!Files::exists(file)) std::ignore = Files::write(file, "{}", Files::Access::OwnerOnly);
    return file;
}

void UserPreferences::save() {
    logDamage();
    const std::string file = configFile();
    if (!Files::write(file, styledJson(withSecrets(root_, sealed)), Files::Access::OwnerOnly)) {
        logLine("[Error][UserPreferences::save] Write %s failed", file);
    }
}

bool UserPreferences::getBool(const std::string& key, bool fallback) const {
    const JsonView value = stored(key);
    return value.isBool() ? value.boolean() : fallback;
}

int UserPreferences::getInteger(const std::string& key, int fallback) const {
    const JsonView value = stored(key);
    return value.isInteger() ? value.integer() : fallback;
}

double UserPreferences::getDouble(const std::string& key, double fallback) const {
    const JsonView value = stored(key);
    return value.isNumber() ? value.real() : fallback;
}

std::string UserPreferences::getString(const std::string& key, const std::string& fallback) const {
    const JsonView value = stored(key);
    return value.isText() ? value.text() : fallback;
}

Json::Value UserPreferences::getJson(const std::string& key, const Json::Value& fallback) const {
    const JsonView value = stored(key);
    return value.isNull() ? fallback : value.json();
}

void UserPreferences::setString(const std::string& key, const std::string& text) {
    if (key == "uid") {
        currentUid_ = text;
        root_[kCurrentUid] = text;
    }
    setValue(key, text);
}

void UserPreferences::setValue(const std::string& key, const Json::Value& value) {
    Json::Value object = getRawData();
    object[key] = value;
    saveRawData(object);
}

void UserPreferences::deleteKey(const std::string& key) {
    Json::Value object = getRawData();
    object.removeMember(key);
    saveRawData(object);
}

Json::Value UserPreferences::getRawData() const {
    const JsonView object = JsonView{root_}[currentUid_];
    return object.isObject() ? object.json() : Json::Value{Json::objectValue};
}

void UserPreferences::saveRawData(const Json::Value& object) {
    if (!object.isNull()) root_[currentUid_] = object;
    save();
}

std::string UserPreferences::getSharedString(const std::string& key) const {
    return JsonView{root_}[key].text();
}

void UserPreferences::setSharedString(const std::string& key, const std::string& text) {
    root_[key] = text;
    save();
}

bool UserPreferences::isUserExist(const std::string& uid) const {
    return !JsonView{root_}[uid].isNull();
}

}  // namespace Quillmoor
