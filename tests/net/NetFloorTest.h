#pragma once

#include "core/seams/Account.h"
#include "core/seams/Shell.h"
#include "net/ReplyEvents.h"
#include "support/NetworkTest.h"

namespace Testing {

/// Stands above the net floor while it lives, and writes down what is asked of it.
struct Upstairs : Shell, Account, ReplyEvents {
    Upstairs() { connectAll(this); }
    Upstairs(const Upstairs&) = delete;
    ~Upstairs() override { connectAll(nullptr); }

    static void connectAll(Upstairs* upstairs) {
        Shell::connect(upstairs);
        Account::connect(upstairs);
        ReplyEvents::connect(upstairs);
    }

    std::string getDeviceId() const override { return "device.1"; }
    std::string getDeviceType() const override { return deviceType; }
    std::string getOSVersion() const override { return "13.0"; }
    bool isWifiConnected() const override { return isOnWifi; }
    bool isTavinVisible() const override { return isGameInFront; }
    std::string userId() const override { return loggedInAs; }

    void logoutAfterError() override { story += "logout;"; }
    void requireLogin() override { story += "login needed;"; }
    void apply(const Json::Value& events) override {
        for (const JsonView event : JsonView{events}) story += "event " + event.text() + ";";
    }

    /// What has happened since the last call.
    std::string takeStory() { return std::exchange(story, {}); }

    std::string deviceType = "phone";
    bool isOnWifi = true;
    bool isGameInFront = true;
    std::string loggedInAs;
    std::string story;
};

class NetFloorTest : public NetworkTest {
protected:
    /// Adds the reply's code to the story.
    auto tellReply() {
        return [this](auto* reply) { upstairs_.story += formatText("reply %d;", reply->code()); };
    }

    Upstairs upstairs_;
};

}  // namespace Testing
