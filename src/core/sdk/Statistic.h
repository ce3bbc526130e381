#pragma once

#include <string>

/// What the analytics kit and the Java SDK layer are told about the player. Main thread only.
namespace Quillmoor::Utils::Statistic {

void didRegister(const std::string& account, const std::string& serverId);
void didLogin(const std::string& account, const std::string& serverId);
/// Android records no events.
inline void setEvent(const std::string& /*name*/) {}

void setUserId(const std::string& id);
// These do nothing before `setUserId`.
void setServerId(const std::string& id);
void setUserName(const std::string& name);
void setUserLevel(int level);

}  // namespace Quillmoor::Utils::Statistic
