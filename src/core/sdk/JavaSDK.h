#pragma once

#include "engine/java/Java.h"

// The calls into the Java SDK layer that its adapters share. Without a Java side they do nothing.

namespace Quillmoor {

/// The Java side's `SDKManager`.
Tavin::Java::Ref javaSDKManager();

void showSDKButton(bool visible);
void showSDKLogin(const std::string& serverId, const std::string& loginCheckUrl);

}  // namespace Quillmoor
