#pragma once

#include "core/Engine.h"

namespace Quillmoor {

/// The device's settings: those of each player who has signed in here, and shared ones. Main thread only.
///
/// Every change replaces the whole file in one step. A player's "password" and "token" are sealed in the file and
/// read and written in the clear here. A value of another type than the one asked for answers the fallback.
class UserPreferences : public Singleton<UserPreferences> {
public:
    // The current player's

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInteger(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    Json::Value getJson(const std::string& key, const Json::Value& fallback = {}) const;

    void setBool(const std::string& key, bool value) { setValue(key, value); }
    void setInteger(const std::string& key, int value) { setValue(key, value); }
    void setDouble(const std::string& key, double value) { setValue(key, value); }
    /// Setting "uid" first makes that player the current one.
    void setString(const std::string& key, const std::string& text);
    void setJson(const std::string& key, const Json::Value& value) { setValue(key, value); }
    void setValue(const std::string& key, const Json::Value& value);
    void deleteKey(const std::string& key);

    /// All of them, as an object.
    Json::Value getRawData() const;
    /// Replaces all of them, unless `object` is null.
    void saveRawData(const Json::Value& object);

    // Shared

    std::string getSharedString(const std::string& key) const;
    void setSharedString(const std::string& key, const std::string& text);

    bool isUserExist(const std::string& uid) const;
    /// The file's path. Makes the file when there is none.
    std::string configFile() const;
    /// Logs, once, that the file did not parse and where its bytes were kept. Reading it may not log, so this waits for
    /// the first write, or for a caller that knows the log is ready.
    void logDamage();

private:
    friend Singleton;

    UserPreferences() = default;
    bool init();
    JsonView stored(const std::string& key) const { return JsonView{root_}[currentUid_][key]; }
    void save();

    Json::Value root_{Json::objectValue};
    std::string currentUid_;
    std::optional<std::string> damage_;
};

}  // namespace Quillmoor
