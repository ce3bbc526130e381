#pragma once

#include <string>

#include "engine/base/Log.h"

namespace Quillmoor {

/// A distribution channel's login SDK. Its answers come back through the Java entry points.
class SDKBase {
public:
    virtual ~SDKBase() = default;

    virtual std::string name() const = 0;
    virtual void initSDK() = 0;
    /// The SDK's floating button.
    virtual void setEntryVisible(bool visible) = 0;
    virtual void showLoginPanel() = 0;
    virtual bool logout() = 0;

    /// The player's role has been created, or has logged in.
    virtual void didCreate() {}
    virtual void didLogin() {}
    virtual void postMsg(const std::string& /*first*/, const std::string& /*second*/) {
        Tavin::logLine("not implement postMsg");
    }
};

}  // namespace Quillmoor
